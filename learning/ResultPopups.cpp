/*
 * Builds the two star popups in code and registers the builders under their template names. Each
 * builder makes a root panel, adds the popup's component to it and points that component's
 * references at the parts it creates. The animator goes on the root as well, beside the component
 * that receives its key frames.
 */
#include "learning/ResultPopups.h"

#include "learning/ResultStar.h"
#include "learning/ResultStarReward.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace ResultPopups {
namespace {

constexpr const char* kRewardStarTemplate = "Popups/RewardStar";
constexpr const char* kResultStarTemplate = "Popups/ResultStar";
constexpr int kStars = 3;
constexpr engine::Vector2 kPanelSize{400.0f, 300.0f};
constexpr engine::Vector2 kPartSize{80.0f, 80.0f};

// The percent gauge that slides in, the three star places and the four feedback words.
engine::GameObject* BuildRewardStar() {
    engine::RectTransform* root = QuorUI::MakeRect("RewardStar", nullptr, kPanelSize);
    auto* panel = root->gameObject()->AddComponent<ResultStarReward>();
    panel->panelPercent = QuorUI::MakeRect("PanelPercent", root, kPartSize);
    // The gauge is a child of the percent panel, so it moves along when ResultStarReward::Show
    // slides that panel in.
    panel->dicScorePercent = QuorUI::MakeRect("Gauge", panel->panelPercent.get(), kPartSize)->gameObject();
    // Pointers to members let one loop create the four texts and still put each into its own
    // field.
    engine::Ref<engine::Text> ResultStarReward::*texts[] = {
        &ResultStarReward::tryAgainText, &ResultStarReward::goodText, &ResultStarReward::veryGoodText,
        &ResultStarReward::awesomeText};
    for (auto text : texts) panel->*text = QuorUI::MakeWith<engine::Text>("Feedback", root, kPartSize);
    panel->star1Pos = QuorUI::MakeRect("Star1", root, kPartSize);
    panel->star2Pos = QuorUI::MakeRect("Star2", root, kPartSize);
    panel->star3Pos = QuorUI::MakeRect("Star3", root, kPartSize);
    // No controller is set here; while the animator has none, ResultStarReward::Ending falls back
    // to its fixed wait.
    panel->starRewardAni = root->gameObject()->AddComponent<engine::Animator>();
    return root->gameObject();
}

// The star animation of the tour's answers: its animator with one trigger per
// star count, one hidden text per star count and the two cheers (two and three stars).
engine::GameObject* BuildResultStar() {
    engine::RectTransform* root = QuorUI::MakeRect("ResultStar", nullptr, kPanelSize);
    auto* stars = root->gameObject()->AddComponent<ResultStar>();
    engine::AnimatorController controller;
    controller.name = "ResultStar";
    controller.layers.push_back({"Base Layer", "", {{"none", "", 1.0f, {}}}, {}});
    // The trigger name and the list position both follow the star count: ResultStar::Show sets
    // "star2" for two stars and takes the text at index 1.
    for (int i = 1; i <= kStars; ++i) {
        controller.parameters.push_back({"star" + std::to_string(i), engine::AnimatorControllerParameterType::Trigger});
        engine::Text* text = QuorUI::MakeWith<engine::Text>("Text" + std::to_string(i), root, kPartSize);
        // Show only switches a text on, so each one has to start out hidden.
        text->gameObject()->SetActive(false);
        stars->_textObjects.emplace_back(text->gameObject());
    }
    stars->_animator = root->gameObject()->AddComponent<engine::Animator>();
    // The animator gets a copy of the controller, so the parameters must be complete by now; one
    // added to the local object later would not reach it.
    stars->_animator->runtimeAnimatorController(std::make_shared<const engine::AnimatorController>(controller));
    // Show reads this list at stars - 2 without a size check, so both slots must exist even while
    // they hold no clip. A null clip is skipped when played.
    stars->_cheerUpClips.resize(kStars - 1);
    return root->gameObject();
}

} // namespace

void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kRewardStarTemplate, BuildRewardStar);
    engine::ObjectTemplate::FindOrRegister(kResultStarTemplate, BuildResultStar);
}

} // namespace ResultPopups
