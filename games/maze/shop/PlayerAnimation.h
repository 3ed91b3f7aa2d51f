#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The shop's customer: her idle and action states each come in five takes, one drawn at random
// every time she plays them.
class PlayerAnimation : public engine::MonoBehaviour {
public:
    static constexpr int kTakes = 5;

    engine::Ref<engine::Animator> characterAnimator; // set in the scene

    void PlayIdle();
    void PlayIncorrect();
    void PlayCelebrate();
    void PlayAction();
    void PlayJump();

private:
    void Play(const char* state);
};
