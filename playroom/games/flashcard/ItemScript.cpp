/*
 * Switches a card's finger hint and starts its feedback sequences, doing nothing when the
 * reference concerned is not set.
 */
#include "playroom/games/flashcard/ItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/platform/FeedbackPlayer.h"

namespace FlashCardGame {

void ItemScript::ShowHideFinger(bool isShow) {
    if (fingerObj) fingerObj->SetActive(isShow);
}

void ItemScript::Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (feedback) feedback->PlayFeedbacks();
}

} // namespace FlashCardGame
