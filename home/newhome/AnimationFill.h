#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A fill gauge and its wave, each driven by an animator: the gauge stands
// still on the frame of its "Progress" state that matches the fill.
class AnimationFill : public engine::MonoBehaviour {
public:
    float testFillToTarget = 0.0f;  // a target fill, 0..1, for trying the gauge out
    float durationFillUp = 1.0f;
    engine::Ref<engine::Animator> animFill;
    engine::Ref<engine::Animator> animWave;
    float currentFill = 0.0f;

    // Shows the fill (0..1) and keeps the gauge there.
    void UpdateProgressFill(float normalized);
    // Moves the fill linearly from start to end over duration seconds.
    void AnimateFill(float start, float end, float duration);
    void SetSpeedWave(float speed);
    void SetNormalize() { UpdateProgressFill(testFillToTarget); }
    void Test() { AnimateFill(currentFill, testFillToTarget, durationFillUp); }

protected:
    void Awake() override;
};
