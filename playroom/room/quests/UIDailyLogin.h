#pragma once
#include "foundation/ui/UIPanelBehaviour.h"
#include "playroom/room/quests/QuestPanelParts.h"
#include "playroom/world/QuestRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Zerezore3V::UIDaily {

// One day of the login calendar: the day's present, glowing while it can be claimed, ticked
// once claimed.
class UIDailyLoginItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::GameObject> ray;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> correctIcon;
    std::array<std::shared_ptr<engine::Sprite>, 3> bgSprites;
    // Builds a further reward's picture, with its "x{0}" label as a child, beside `icon`.
    engine::ObjectTemplate iconPf;
    QuestData questData;

    engine::Shadow* shadow() const;
    void Setup(const QuestData& quest, const QuestSaveData& questSaveData, std::function<void()> onClickClaim);
    void SetStageUI(Stage stage);
    Stage MyStage() const { return stage_; }

private:
    void ShowReward(engine::Image* image, const RewardData& reward);
    Stage stage_ = Stage::Lock;
};

// The seven-day login calendar, one entry per weekly login quest in order.
class UIDailyLogin : public UIPanelBehaviour {
public:
    static constexpr float kCloseDelay = 1.0f;

    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<UIDailyLoginItem>> lists;
    bool isInit = false;

    void Init();
    // Whether a login day is complete and unclaimed.
    static bool CheckHaveRewardNotReceived();
    // Closes the calendar a second after a claim.
    void OnClickClaim();
    void Show() override;
    void Hide() override;

protected:
    void Start() override;
};

} // namespace Zerezore3V::UIDaily
