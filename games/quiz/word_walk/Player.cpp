/*
 * Shows one character model at a time under a holder transform and drives its animator, heading
 * and parent. A model is instantiated when first chosen and reused until RemoveCharacterInactive
 * drops the rest. Awake must record the holder's angles before any turn, since ResetRotation goes
 * back to them.
 */
#include "games/quiz/word_walk/Player.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Collider.h"

namespace WordWalk {

void Player::Awake() {
    if (characterTrf) originalCharacterEuler = characterTrf->localEulerAngles();
}

void Player::SetActiveCharacter(std::int32_t index) {
    // An index outside 0 to 3 leaves the current character in place.
    if (index < 0 || index >= static_cast<std::int32_t>(kCharacters) || !characterTrf) return;
    auto& slot = activeCharacter[static_cast<std::size_t>(index)];
    if (!slot && static_cast<std::size_t>(index) < characterPf.size())
        slot = engine::Object::Instantiate(characterPf[static_cast<std::size_t>(index)], characterTrf.get(), false);
    if (selectionCharacter && selectionCharacter != slot) selectionCharacter->SetActive(false);
    selectionCharacter = slot;
    if (!slot) return;
    slot->SetActive(true);
    anim = slot->GetComponent<engine::Animator>();
}

void Player::RemoveCharacterInactive() {
    // A choice must exist before the loop, which would otherwise destroy all the models.
    if (!selectionCharacter) SetActiveCharacter(LocalDataPlayer::CharacterIndex());
    for (auto& slot : activeCharacter) {
        if (slot && slot != selectionCharacter) engine::Object::Destroy(slot.get());
        // The chosen model's slot is emptied too; selectionCharacter is what still refers to it.
        slot = nullptr;
    }
}

void Player::AnimationRun(bool run) {
    if (anim) anim->SetBool("Run", run);
}

void Player::AnimationAttack() {
    engine::Debug::Log("Attacking");
    if (anim) anim->SetTrigger("Attack");
}

void Player::AnimationLose() {
    engine::Debug::Log("IsLose");
    if (anim) anim->SetTrigger("Lose");
}

void Player::AnimationStart() {
    if (anim) anim->SetTrigger("Start");
}

// Adds to the current heading, so two left turns make -90 degrees until ResetRotation.
void Player::Turn(float degrees) {
    if (characterTrf)
        characterTrf->localEulerAngles(characterTrf->localEulerAngles() + engine::Vector3{0.0f, degrees, 0.0f});
}

void Player::TurnLeft() { Turn(-kTurnDegrees); }

void Player::TurnRight() { Turn(kTurnDegrees); }

void Player::ResetRotation() {
    if (characterTrf) characterTrf->localEulerAngles(originalCharacterEuler);
}

void Player::AttachCharacterToPlayer() {
    if (characterTrf) characterTrf->SetParent(transform(), true);
}

void Player::ReleaseCharacterFromPlayer() {
    if (characterTrf) characterTrf->SetParent(transform()->parent(), true);
}

void Player::OnTriggerEnter(engine::Collider& other) {
    QuorSafetyAction::SafeInvoke(onTrigger, other.gameObject()->name());
}

} // namespace WordWalk
