/*
 * Fills a member's row and keeps its size equal to that of its visible look. Setup prepares the
 * texts, avatar and kick button, and SetScore swaps to the in-game look; neither resizes the row,
 * as Update finds the active child each frame and copies its size.
 */
#include "games/quiz/word_walk/MemberItem.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace WordWalk {

void MemberItem::Setup(const Client& client, const std::string& hostName, std::shared_ptr<engine::Sprite> avatarSprite,
                       std::function<void()> onKick) {
    gameObject()->name(client.username);
    for (auto& text : nameText)
        if (text) text->text(client.username);
    for (auto& image : avatar)
        if (image) image->sprite(avatarSprite);
    if (hostSymbol) hostSymbol->SetActive(client.username == hostName);
    ActiveButtonKick(false);
    if (kickMemberBtn)
        kickMemberBtn->onClick().AddListener(this,
                                             [onKick = std::move(onKick)] { QuorSafetyAction::SafeInvoke(onKick); });
}

void MemberItem::SetScore(std::int32_t rank, std::int32_t score) {
    if (memberInlobby) memberInlobby->SetActive(false);
    if (memberInGame) memberInGame->SetActive(true);
    if (scoreText) {
        scoreText->gameObject()->SetActive(true);
        scoreText->text(std::to_string(score));
    }
    ActiveButtonKick(false);
    if (renkNumberText) renkNumberText->text(std::to_string(rank + 1));
}

void MemberItem::ActiveButtonKick(bool active) {
    if (kickMemberBtn) kickMemberBtn->gameObject()->SetActive(active);
}

void MemberItem::Update() {
    // The first active child wins, so child order decides if both looks are on; with none active,
    // the look found last stays in use.
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* look = transform()->GetChild(i);
        if (!look->gameObject()->activeSelf()) continue;
        firstContent = dynamic_cast<engine::RectTransform*>(look);
        break;
    }
    auto* row = dynamic_cast<engine::RectTransform*>(transform());
    if (!row || !firstContent) return;
    row->sizeDelta(firstContent->sizeDelta());
    // Asks the list to place its rows again with the new size.
    if (auto* list = dynamic_cast<engine::RectTransform*>(transform()->parent()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(list);
}

} // namespace WordWalk
