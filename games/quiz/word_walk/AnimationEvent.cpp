/*
 * Binds animation event names to handlers that pass the work on to the controller in mc, its
 * player or the sound manager, and does nothing when the one it needs is not set.
 */
#include "games/quiz/word_walk/AnimationEvent.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/Player.h"

#include "foundation/sound/SoundManager.h"

namespace WordWalk {

AnimationEvent::AnimationEvent() {
    RegisterAnimationEvent("OnTurnLeft", [this] { OnTurnLeft(); });
    RegisterAnimationEvent("OnTurnRight", [this] { OnTurnRight(); });
    // Bound to an empty handler, so this event changes nothing here.
    RegisterAnimationEvent("OnEndTurnRight", [this] { OnEndTurnRight(); });
    RegisterAnimationEvent("Jumping", [this] { Jumping(); });
    RegisterAnimationEvent("AnimationShoot", [this] { AnimationShoot(); });
}

void AnimationEvent::OnTurnLeft() {
    if (!mc) return;
    if (mc->player) mc->player->TurnLeft();
    // Runs even when the controller has no player; the right turn leaves the speed alone.
    mc->SetSpeedToMax();
}

void AnimationEvent::OnTurnRight() {
    if (mc && mc->player) mc->player->TurnRight();
}

void AnimationEvent::Jumping() {
    if (!jumpingClip) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(jumpingClip);
}

void AnimationEvent::AnimationShoot() {
    if (mc) mc->AnimationShoot();
}

void AnimationEvent::OnMouseUpAsButton() {
    if (mc && gameObject()->tag() == "Monster") mc->SetupQuestionBoard();
}

} // namespace WordWalk
