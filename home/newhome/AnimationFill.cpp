/*
 * Shows a fill by placing an animator on the matching frame of one state, and animates it with a
 * tween that calls the same method for each value.
 */
#include "home/newhome/AnimationFill.h"

#include "foundation/utility/Tween.h"

#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"

void AnimationFill::Awake() {
    if (animFill) animFill->speed(0.0f);
}

void AnimationFill::UpdateProgressFill(float normalized) {
    // A fill of 0.25 shows the frame a quarter into the state; an inactive animator is skipped,
    // but the value is still remembered.
    if (animFill && animFill->isActiveAndEnabled()) animFill->Play("Progress", -1, normalized);
    if (animFill) animFill->speed(0.0f);
    currentFill = normalized;
}

void AnimationFill::AnimateFill(float start, float end, float duration) {
    Quor::Tween::Float(engine::BindTo(this, [this](float value) { UpdateProgressFill(value); }), start, end, duration,
                       0.0f, EasingType::Linear, nullptr);
}

void AnimationFill::SetSpeedWave(float speed) {
    if (animWave) animWave->SetFloat("speed", speed);
}
