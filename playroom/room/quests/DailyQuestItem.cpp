/*
 * Fills the rows of the daily list and the steps of the reward track from tracker data, and turns
 * a record into one stage that decides which buttons and pictures show. Setup stores the row's
 * data, draws it and subscribes to progress; later events with the same id redraw the row from the
 * tracker's record rather than from the event's arguments. A row's claim runs at once, while a
 * step's button asks for a preview and passes the rewards to its callback. The step has no
 * subscription of its own, so its owner has to call UpdateUI when points change.
 */
#include "playroom/room/quests/DailyQuestItem.h"

#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/quests/UIDailyManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Texture2D.h"

#include <algorithm>

namespace Zerezore3V::UIDaily {

std::string DailyQuestItem::IconPath(const QuestData& quest) {
    // The picture's resource has to carry the enumerator's name; when none loads, Setup keeps the
    // image's present sprite.
    return kIconFolder + engine::EnumName(quest.achieve_condition.type);
}

void DailyQuestItem::Start() {
    if (!goBtn) return;
    goBtn->onClick().AddListener(engine::BindTo(this, [this] {
        PlayClick();
        InterfaceControl* hud = InterfaceControl::Instance();
        // The panel stays open when the room cannot lead to this quest.
        if (!hud || !hud->GoQuestById(data.id)) return;
        if (auto* manager = GetComponentInParent<UIDailyManager>()) manager->Hide();
    }));
}

void DailyQuestItem::Setup(const QuestData& quest, std::function<void()> onClaimReward) {
    // Stored first, because UpdateUI and the listeners below look the record up by data.id.
    data = quest;
    if (titleText) titleText->text(quest.title.eng);
    if (descriptionText) descriptionText->text(quest.description.eng);
    if (img) {
        if (auto texture = engine::Resources::Load<engine::Texture2D>(IconPath(quest)))
            img->sprite(ConvertExtensions::ToSprite(std::move(texture)));
    }
    UpdateUI();
    Tracker().OnQuestProgression.Add(this, [this](const std::string& id, std::int32_t count, bool completed) {
        OnQuestProgression(id, count, completed);
    });
    if (!claimBtn) return;
    claimBtn->onClick().AddListener(engine::BindTo(this, [this, onClaimReward = std::move(onClaimReward)] {
        PlayClick();
        // The tracker applies the quest's points itself.
        std::vector<RewardData> rewards;
        Tracker().TryClaimReward(data.id, rewards);
        QuorSafetyAction::SafeInvoke(onClaimReward);
    }));
}

void DailyQuestItem::UpdateUI() {
    QuestSaveData* record = nullptr;
    Tracker().TryGetQuestSaveData(data.id, record);
    const QuestSaveData state = *record;
    if (progressBar) {
        const std::int32_t amount = data.achieve_condition.amount;
        // A count of 3 out of 4 fills 0.75 and 5 out of 4 is held at 1; an amount of zero or less
        // gives a full bar instead of a division by zero.
        progressBar->fillAmount(amount > 0 ? std::clamp(static_cast<float>(state.count) / amount, 0.0f, 1.0f) : 1.0f);
    }
    // Tested before completed, so a record with both flags goes to the end of the list.
    if (state.claimed) {
        SetStageUI(Stage::Claimed);
        transform()->SetAsLastSibling();
    } else if (state.completed) {
        SetStageUI(Stage::Done);
        transform()->SetAsFirstSibling();
    } else {
        SetStageUI(Stage::Proceed);
    }
}

void DailyQuestItem::SetStageUI(Stage stage) {
    MyStage = stage;
    if (claimedBtn) claimedBtn->gameObject()->SetActive(stage == Stage::Claimed);
    if (claimBtn) claimBtn->gameObject()->SetActive(stage == Stage::Done);
    if (goBtn) goBtn->gameObject()->SetActive(stage == Stage::Proceed);
    if (activeBg) activeBg->enabled(stage != Stage::Proceed);
}

void DailyQuestItem::OnQuestProgression(const std::string& id, std::int32_t /*count*/, bool /*completed*/) {
    if (id == data.id) UpdateUI();
}

void QuestRewardItem::Setup(const RewardProgressionData& step,
                            std::function<void(const std::vector<RewardData>&)> onClaimReward) {
    point = step.point;
    if (!step.rewards.empty()) {
        const RewardData& first = step.rewards.front();
        LoadPicture(this, img.get(), first.icon_uri);
        if (text) text->text(IntText(first));
    }
    if (claimBtn) {
        claimBtn->onClick().AddListener(engine::BindTo(this, [onClaimReward = std::move(onClaimReward)] {
            PlayClick();
            // A preview: the pop-up's button makes the claim.
            std::vector<RewardData> rewards;
            if (Tracker().TryClaimDailyRewards(rewards, false)) {
                if (onClaimReward) onClaimReward(rewards);
            } else {
                engine::Debug::Log("Claim false");
            }
        }));
    }
    UpdateUI();
}

void QuestRewardItem::UpdateUI() {
    QuestDataManager& tracker = Tracker();
    const auto& states = tracker.DailyProgressionSaveDatas();
    // Steps and saved entries are matched by their points, which therefore have to differ between
    // steps.
    const bool claimed = std::any_of(states.begin(), states.end(), [this](const ProgressSaveData& entry) {
        return entry.point == point && entry.claimed;
    });
    // With 20 points today, a step at 30 is locked and one at 20 unlocked; a claimed step stays
    // claimed whatever the points.
    SetStageUI(claimed ? Stage::Claimed : tracker.DailyProgressionPoint() >= point ? Stage::Unlock : Stage::Lock);
}

void QuestRewardItem::SetStageUI(Stage stage) {
    stage_ = stage;
    if (claimBtn) {
        claimBtn->gameObject()->SetActive(stage != Stage::Lock);
        // A claimed step keeps its button in view but takes no more presses.
        claimBtn->interactable(stage == Stage::Unlock);
    }
    if (activeOnPoint) activeOnPoint->SetActive(stage != Stage::Lock);
    if (activeOnClaim) activeOnClaim->SetActive(stage == Stage::Claimed);
    const auto& sprite = bgSprites[stage == Stage::Lock ? 0 : 1];
    if (bgImg && sprite) bgImg->sprite(sprite);
}

} // namespace Zerezore3V::UIDaily
