/*
 * Lets go of the image's sprite and the animator as the object is destroyed, skipping whichever
 * component is absent.
 */
#include "learning/ClearTextureMemory.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"

void ClearTextureMemory::OnDestroy() {
    if (auto* image = GetComponent<engine::Image>(); image && image->sprite()) image->sprite(nullptr);
    if (auto* animator = GetComponent<engine::Animator>()) engine::Object::Destroy(animator);
}
