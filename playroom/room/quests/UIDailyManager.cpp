/*
 * Builds the daily quest rows and the reward track from the tracker's data, then keeps both in
 * step with it. Setup creates the children and subscribes to quest progress; progress events, row
 * callbacks and reward claims all end in UIUpdate, which redraws the count, the bar, the steps and
 * the rows. UIDailyManager is the surrounding panel and adds the close button and click sounds.
 */
#include "playroom/room/quests/UIDailyManager.h"

#include "foundation/ui/UISwitchText.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Zerezore3V::UIDaily {

// Call it once per panel: it appends rows and steps and adds a listener without clearing earlier
// ones. UIUpdate comes last because it needs questCount and the highest step's points.
void UIDailyQuests::Setup() {
    QuestDataManager& tracker = Tracker();
    const std::vector<QuestData> quests = tracker.GetQuestPeriod(1);
    for (const QuestData& quest : quests) CreateDailyQuest(quest);
    questCount = static_cast<std::int32_t>(quests.size());
    tracker.OnQuestProgression.Add(this, [this](const std::string& id, std::int32_t count, bool completed) {
        OnQuestProgression(id, count, completed);
    });
    std::vector<RewardProgressionData> steps = tracker.DailyQuestProgress();
    // The steps are created in this order, so they stand under their parent by rising points;
    // steps with equal points keep the tracker's order.
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.point < b.point; });
    for (const RewardProgressionData& step : steps) CreateQuestReward(step);
    UIUpdate();
}

void UIDailyQuests::OnEnable() {
    // A vertical position of 1 is the top, so the list starts from its first row each time it is
    // enabled.
    if (scrollRect) scrollRect->normalizedPosition({0.0f, 1.0f});
}

void UIDailyQuests::CreateDailyQuest(const QuestData& quest) {
    if (!dailyQuestItemPf || !questParent) return;
    engine::GameObject* row = engine::Object::Instantiate(dailyQuestItemPf, questParent.get());
    row->SetActive(true);
    auto* item = row->GetComponent<DailyQuestItem>();
    if (!item) return;
    questItems.emplace_back(item);
    item->Setup(quest, engine::BindTo(this, [this] { UIUpdate(); }));
}

void UIDailyQuests::CreateQuestReward(const RewardProgressionData& step) {
    if (!questRewardItemPf || !rewardParent) return;
    engine::GameObject* object = engine::Object::Instantiate(questRewardItemPf, rewardParent.get());
    object->SetActive(true);
    auto* item = object->GetComponent<QuestRewardItem>();
    if (!item) return;
    rewardItems.emplace_back(item);
    item->Setup(step, engine::BindTo(this, [this](const std::vector<RewardData>& rewards) { ClaimReward(rewards); }));
    // The highest step is the full length of the bar: steps at 20, 50 and 100 give 100.
    dailyRewardMaxPoint = std::max(dailyRewardMaxPoint, static_cast<float>(step.point));
}

// The bar shows points as a share of the highest step, so 45 points against 60 fill 0.75, and
// points beyond the last step stop at 1.
void UIDailyQuests::UIUpdate() {
    QuestDataManager& tracker = Tracker();
    if (statusText) {
        statusText->text(engine::Format("{0}/{1} Completed", tracker.GetSavePeriodQuest(1, true).size(), questCount));
        // Runs after the new text is set, so that the switcher works from the current count.
        if (auto* switching = statusText->GetComponent<UISwitchText>()) switching->Refresh();
    }
    // Without a step the bar stays empty.
    if (questRewardProgress)
        questRewardProgress->fillAmount(
            dailyRewardMaxPoint > 0.0f
                ? std::clamp(static_cast<float>(tracker.DailyProgressionPoint()) / dailyRewardMaxPoint, 0.0f, 1.0f)
                : 0.0f);
    for (const auto& step : rewardItems)
        if (step) step->UpdateUI();
    for (const auto& row : questItems)
        if (row) row->UpdateUI();
}

void UIDailyQuests::OnQuestProgression(const std::string& /*id*/, std::int32_t /*count*/, bool /*completed*/) {
    UIUpdate();
}

void UIDailyQuests::ClaimReward(const std::vector<RewardData>& rewards) {
    if (popupReward) {
        popupReward->Setup(rewards);
        // Once: the pop-up's claim refreshes the list, then lets go of every listener.
        const engine::Ref<UIPopupReward> popup = popupReward;
        popupReward->onClickClaim.Add(this, [this, popup] {
            UIUpdate();
            if (popup) popup->onClickClaim.RemoveAll();
        });
    }
    // Redraws at once, without waiting for the pop-up's claim; with no pop-up set, this is the
    // only redraw made here.
    UIUpdate();
}

void UIDailyManager::Start() {
    if (closeBtn) closeBtn->onClick().AddListener(engine::BindTo(this, [this] { Hide(); }));
}

void UIDailyManager::Show() {
    PlayClick();
    UIPanelBehaviour::Show();
}

void UIDailyManager::Hide() {
    PlayClick();
    UIPanelBehaviour::Hide();
}

} // namespace Zerezore3V::UIDaily
