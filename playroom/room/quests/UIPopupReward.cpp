/*
 * Shows the pop-up with fresh rows, one per reward passed to Setup, and on the claim button asks
 * the tracker for the rewards again, so what is paid comes from the tracker and not from the rows
 * shown.
 */
#include "playroom/room/quests/UIPopupReward.h"

#include "playroom/room/InterfaceControl.h"
#include "playroom/room/quests/QuestPanelParts.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace Zerezore3V::UIDaily {

void UIRewardItem::Setup(const RewardData& reward) {
    LoadPicture(this, img.get(), reward.icon_uri);
    if (text) text->text(IntText(reward));
}

void UIPopupReward::Start() {
    if (!claimBtn) return;
    claimBtn->onClick().AddListener(engine::BindTo(this, [this] {
        PlayClick();
        Hide();
        std::vector<RewardData> rewards;
        Tracker().TryClaimDailyRewards(rewards, true);
        if (InterfaceControl* hud = InterfaceControl::Instance()) hud->ClaimRewards(rewards);
        // Raised after the claim, so listeners that redraw find it already made.
        onClickClaim.Invoke();
    }));
}

void UIPopupReward::Setup(const std::vector<RewardData>& rewards) {
    Show();
    for (const auto& item : activeItems)
        if (item) engine::Object::Destroy(item.get());
    activeItems.clear();
    // Comes after the clearing, so without a template or parent the pop-up opens empty instead of
    // with old rows.
    if (!itemPf || !itemParent) return;
    for (const RewardData& reward : rewards) {
        engine::GameObject* row = engine::Object::Instantiate(itemPf, itemParent.get());
        row->SetActive(true);
        activeItems.emplace_back(row);
        if (auto* item = row->GetComponent<UIRewardItem>()) item->Setup(reward);
    }
}

} // namespace Zerezore3V::UIDaily
