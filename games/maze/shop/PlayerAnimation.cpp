/*
 * Plays the customer's animator states by name and does nothing while no animator is set. For idle
 * and action the random take is written to its blend parameter first, so the state starts with the
 * new take.
 */
#include "games/maze/shop/PlayerAnimation.h"

#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

void PlayerAnimation::Play(const char* state) {
    if (characterAnimator) characterAnimator->Play(state);
}

void PlayerAnimation::PlayIdle() {
    if (characterAnimator)
        characterAnimator->SetFloat("IdleBlend", static_cast<float>(engine::Random::Range(0, kTakes)));
    Play("Idle");
}

void PlayerAnimation::PlayIncorrect() { Play("Incorrect"); }
void PlayerAnimation::PlayCelebrate() { Play("Celebrate"); }

void PlayerAnimation::PlayAction() {
    if (characterAnimator)
        characterAnimator->SetFloat("ActionBlend", static_cast<float>(engine::Random::Range(0, kTakes)));
    Play("Action");
}

void PlayerAnimation::PlayJump() { Play("Jump"); }
