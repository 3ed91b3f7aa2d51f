/*
 * Turns the racer's poses into animator calls; SetupCharacter supplies the animator, and while
 * anim is empty each pose does nothing.
 */
#include "games/quiz/quiz_to_goal/QTGPlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"

void QTGPlayerManager::SetupCharacter(engine::GameObject* character) {
    // A null character clears anim, so later poses no longer reach the former racer.
    anim = character ? character->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void QTGPlayerManager::Idle() {
    if (anim) anim->Play("Idle");
}

void QTGPlayerManager::Run() {
    if (anim) anim->SetBool("IsRun", true);
}

void QTGPlayerManager::Action() {
    if (anim) anim->SetTrigger("IsAction");
}

void QTGPlayerManager::VictoryRacing() {
    if (anim) anim->Play("Victory");
}

void QTGPlayerManager::VictoryPose() {
    if (!anim) return;
    // Run leaves IsRun set, and this is the one pose that clears it.
    anim->SetBool("IsRun", false);
    anim->Play("Bye");
}

void QTGPlayerManager::Smile() {
    if (anim) anim->Play("Win");
}

void QTGPlayerManager::Sad() {
    if (anim) anim->SetTrigger("IsSad");
}

void QTGPlayerManager::Cry() {
    if (anim) anim->Play("Lose");
}
