#pragma once
#include "foundation/ui/UIPanelBehaviour.h"
#include "playroom/room/quests/DailyQuestItem.h"
#include "playroom/room/quests/UIPopupReward.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zerezore3V::UIDaily {

// The daily quest list with the daily reward track above it: one row per daily quest, one
// step per track step by point, a bar of today's points, and the pop-up that claims the
// reached steps.
class UIDailyQuests : public engine::MonoBehaviour {
public:
    engine::Ref<UIPopupReward> popupReward;
    // A step (QuestRewardItem) made under `rewardParent`; a row (DailyQuestItem) under `questParent`.
    engine::ObjectTemplate questRewardItemPf;
    engine::Ref<engine::Transform> rewardParent;
    // A filled image: today's points over the largest step's.
    engine::Ref<engine::Image> questRewardProgress;
    engine::Ref<engine::Text> statusText;
    engine::ObjectTemplate dailyQuestItemPf;
    engine::Ref<engine::Transform> questParent;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<QuestRewardItem>> rewardItems;
    std::vector<engine::Ref<DailyQuestItem>> questItems;
    std::int32_t questCount = 0;
    float dailyRewardMaxPoint = 0.0f;

    void Setup();
    void CreateDailyQuest(const QuestData& quest);
    void CreateQuestReward(const RewardProgressionData& step);
    void UIUpdate();
    void OnQuestProgression(const std::string& id, std::int32_t count, bool completed);
    void ClaimReward(const std::vector<RewardData>& rewards);

protected:
    void Start() override { Setup(); }
    void OnEnable() override;
};

// The daily quest panel, opened from the display's quest button.
class UIDailyManager : public UIPanelBehaviour {
public:
    engine::Ref<UIDailyQuests> dailyQuests;
    engine::Ref<engine::GameObject> dailyRewards;
    engine::Ref<engine::Button> closeBtn;

    void Show() override;
    void Hide() override;

protected:
    void Start() override;
};

} // namespace Zerezore3V::UIDaily
