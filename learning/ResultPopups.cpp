#include "learning/ResultPopups.h"

#include "learning/ResultStarReward.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ResultPopups {
namespace {

constexpr const char* kRewardStarTemplate = "Popups/RewardStar";
constexpr engine::Vector2 kPanelSize{400.0f, 300.0f};
constexpr engine::Vector2 kPartSize{80.0f, 80.0f};

// The percent gauge that slides in, the three star places and the four feedback words.
engine::GameObject* BuildRewardStar() {
    engine::RectTransform* root = QuorUI::MakeRect("RewardStar", nullptr, kPanelSize);
    auto* panel = root->gameObject()->AddComponent<ResultStarReward>();
    panel->panelPercent = QuorUI::MakeRect("PanelPercent", root, kPartSize);
    panel->dicScorePercent = QuorUI::MakeRect("Gauge", panel->panelPercent.get(), kPartSize)->gameObject();
    engine::Ref<engine::Text> ResultStarReward::*texts[] = {
        &ResultStarReward::tryAgainText, &ResultStarReward::goodText, &ResultStarReward::veryGoodText,
        &ResultStarReward::awesomeText};
    for (auto text : texts) panel->*text = QuorUI::MakeWith<engine::Text>("Feedback", root, kPartSize);
    panel->star1Pos = QuorUI::MakeRect("Star1", root, kPartSize);
    panel->star2Pos = QuorUI::MakeRect("Star2", root, kPartSize);
    panel->star3Pos = QuorUI::MakeRect("Star3", root, kPartSize);
    panel->starRewardAni = root->gameObject()->AddComponent<engine::Animator>();
    return root->gameObject();
}

} // namespace

void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kRewardStarTemplate, BuildRewardStar); }

} // namespace ResultPopups
