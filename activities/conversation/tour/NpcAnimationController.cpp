/*
 * Translates the steps of a conversation into animator flags, which do nothing without an
 * animator. isTalking and state are kept apart from the animator and change even then.
 */
#include "activities/conversation/tour/NpcAnimationController.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

void NpcAnimationController::State(NpcState value) { state = value; }

void NpcAnimationController::StartTalk() {
    isDoubt(false);
    isTalk(true);
    isTalking = true;
}

void NpcAnimationController::StopTalk() {
    isTalk(false);
    isTalking = false;
}

// Touches only the two fields; the animator's flags keep their values.
void NpcAnimationController::ClearQuest() {
    isTalking = false;
    State(NpcState::None);
}

// Listening and doubt replace each other: starting one switches the other off.
void NpcAnimationController::StartListen() {
    isListen(true);
    isDoubt(false);
    engine::Debug::Log("listen start");
}

void NpcAnimationController::StopListen() {
    isListen(false);
    engine::Debug::Log("listen stop");
}

void NpcAnimationController::StartDoubt() {
    isDoubt(true);
    isListen(false);
    engine::Debug::Log("start doubt");
}

void NpcAnimationController::StopDoubt() { isDoubt(false); }

void NpcAnimationController::isTalk(bool value) {
    if (!_animator) return;
    _animator->SetBool("isTalk", value);
    // The index is drawn anew on each call, also when talk stops. isListen writes the same
    // parameter, so the later call decides its value.
    _animator->SetFloat("animIndex", static_cast<float>(engine::Random::Range(0, 2)));
}

void NpcAnimationController::isListen(bool value) {
    if (!_animator) return;
    _animator->SetBool("isListen", value);
    _animator->SetFloat("animIndex", 0.0f);
}

void NpcAnimationController::isDoubt(bool value) {
    if (_animator) _animator->SetBool("isDoubt", value);
}

void NpcAnimationController::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}
