/*
 * Turns mouse callbacks into animator triggers; isDragging lets "Drag" fire once per drag and
 * decides at release between "Drop" and "Click".
 */
#include "foundation/ui/AnimationCharacter.h"

#include "engine/media/components/Animator.h"

void AnimationCharacter::Start() { myAnimation = GetComponent<engine::Animator>(); }

void AnimationCharacter::OnMouseDrag() {
    if (isDragging) return;
    isDragging = true;
    if (myAnimation) myAnimation->SetTrigger("Drag");
}

void AnimationCharacter::OnMouseUp() {
    if (isDragging) {
        if (myAnimation) myAnimation->SetTrigger("Drop");
        isDragging = false;
    } else if (myAnimation) {
        myAnimation->SetTrigger("Click");
    }
}
