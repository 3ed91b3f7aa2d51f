#pragma once
#include "playroom/room/quests/QuestPanelParts.h"
#include "playroom/world/QuestRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zerezore3V::UIDaily {

// A row of the daily quest list: the quest, its progress and the button of its state (go to
// the quest, claim it, claimed). A done row stands at the top, a claimed one at the end.
class DailyQuestItem : public engine::MonoBehaviour {
public:
    enum class Stage : std::int32_t { Proceed = 0, Done = 1, Claimed = 2 };
    static inline const std::string kIconFolder = "Zerezore3V/IconQuest/";

    engine::Ref<engine::Graphic> activeBg;
    engine::Ref<engine::Button> claimedBtn;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> goBtn;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    // A filled image: the quest's count over its amount.
    engine::Ref<engine::Image> progressBar;
    QuestData data;
    Stage MyStage = Stage::Proceed;

    void Setup(const QuestData& quest, std::function<void()> onClaimReward);
    void UpdateUI();
    void SetStageUI(Stage stage);
    void OnQuestProgression(const std::string& id, std::int32_t count, bool completed);
    // The icon's resource: the folder and the name of the quest's achieve type.
    static std::string IconPath(const QuestData& quest);

protected:
    void Start() override;
};

// A step of the daily reward track: its first reward, greyed below today's points, claimable
// once reached, ticked once claimed.
class QuestRewardItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> activeOnClaim;
    engine::Ref<engine::GameObject> activeOnPoint;
    engine::Ref<engine::Button> claimBtn;
    // The step below today's points, the step reached.
    std::array<std::shared_ptr<engine::Sprite>, 2> bgSprites;
    std::int32_t point = 0;

    // The claim button previews the claim and hands its rewards on.
    void Setup(const RewardProgressionData& step, std::function<void(const std::vector<RewardData>&)> onClaimReward);
    void UpdateUI();
    void SetStageUI(Stage stage);
    Stage MyStage() const { return stage_; }

private:
    Stage stage_ = Stage::Lock;
};

} // namespace Zerezore3V::UIDaily
