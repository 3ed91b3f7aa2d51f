/*
 * Runs the result panels shown after an activity, from the score passed to Show to the callback
 * that reports the end. The panels get hand-made parts: named sound clips, rectangles, and a star
 * animator whose key frames call panel methods by name. Step then advances the time, and the tests
 * compare positions, sounds, texts and the recorded gauge calls at chosen moments. Deadlines are
 * checked from both sides, with a look a little before and another a little after. Because a panel
 * destroys itself when it is done, the tests watch it through an engine::Ref instead of the raw
 * pointer.
 */
#include "learning/ActivityDataManager.h"
#include "learning/PercentWordPanel.h"
#include "learning/ResultStar.h"
#include "learning/ResultStarReward.h"
#include "learning/ScoreGauge.h"

#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using learning_test::MakeClip;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// One score with the star counts that the two panels give it; their rules differ, so both are kept
// side by side.
struct StarRule {
    float percent;
    int reward;  // ResultStarReward
    int simple;  // ResultStar
};

TEST(StarRules, BothRulesAtTheirEdges) {
    // The reward rule steps up at 0.5, 0.8 and 0.9 and can give 0 stars, while the simple rule
    // steps up at 0.5 and 0.9 and gives at least 1. So 0.85 would earn two stars under both, but
    // 0.4999 earns 0 and 1. Scores outside 0 to 1 fall into the nearest end: -1 counts like 0 and
    // 100 like 1.
    const StarRule table[] = {{0.0f, 0, 1},    {0.4999f, 0, 1}, {0.49f, 0, 1}, {0.5f, 1, 2},  {0.7999f, 1, 2},
                              {0.8f, 2, 2},    {0.89f, 2, 2},   {0.8999f, 2, 2}, {0.9f, 3, 3}, {1.0f, 3, 3},
                              {100.0f, 3, 3}, {-1.0f, 0, 1}};
    for (const StarRule& rule : table) {
        EXPECT_EQ(ResultStarReward::GetStarCount(rule.percent), rule.reward) << rule.percent;
        EXPECT_EQ(ResultStar::GetStarCount(rule.percent), rule.simple) << rule.percent;
    }
}

// The star animator of the panels: a trigger and a state per result name,
// entered from any state. With `clipsNamedLikeStates` each state plays a 2 s
// clip of its own name whose key frames call the panel; otherwise every state
// plays one clip "Shine".
std::shared_ptr<const engine::AnimatorController> StarController(const std::vector<std::string>& names,
                                                                  const std::vector<std::string>& keyFrames,
                                                                  bool clipsNamedLikeStates) {
    engine::AnimatorController controller;
    controller.name = "Stars";
    engine::AnimatorControllerLayer layer{"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}}, {}};
    controller.animationClips.push_back({"Shine", 2.0f, false, {}});
    // The index of a name doubles as the number of sparkles that "#" expands to, so the order of
    // the names matters when a key frame uses it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        controller.parameters.push_back({name, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimationClip clip{name, 2.0f, false, {}};
        // The time is raised before it is used, so the first key frame lies at 0.3 s. For index 2
        // of the reward panel the clip gets PlaySound at 0.3, PlayStar1Partical at 0.4,
        // PlayStar2Partical at 0.5 and PlayCongratSound at 0.6. Index 0 has no sparkle and goes
        // straight on to PlayCongratSound at 0.4.
        float at = 0.2f;
        for (const std::string& call : keyFrames) {
            std::string function = call;
            if (auto pos = function.find('#'); pos != std::string::npos) {
                // "#" stands for 1..i: the sparkle of every star earned.
                for (std::size_t star = 1; star <= i; ++star)
                    clip.events.push_back({at += 0.1f, function.substr(0, pos) + std::to_string(star) +
                                                           function.substr(pos + 1), {}});
                continue;
            }
            clip.events.push_back({at += 0.1f, function, {}});
        }
        // Without this the key frames are dropped with the clip, since "Shine" carries no events.
        if (clipsNamedLikeStates) controller.animationClips.push_back(clip);
        layer.states.push_back({name, clipsNamedLikeStates ? name : "Shine", 1.0f, {}});
        layer.anyStateTransitions.push_back({name, {{engine::AnimatorConditionMode::If, name, 0.0f}}, false, 1.0f, 0.0f, true});
    }
    controller.layers.push_back(layer);
    // A controller with a broken reference would make the later checks fail in confusing ways, so
    // it is reported here, where it is built.
    EXPECT_EQ(controller.Validate(), std::nullopt);
    return std::make_shared<const engine::AnimatorController>(controller);
}

// Shared ground of the panel tests: a game scene with the two effect sounds, music already playing
// so that its stop and return can be seen, and a parent for the panels.
class ResultPanelsTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene({"Swipe", "Correct"});
        sound->PlayMusic(MakeClip("theme"));
        popups = Rect("Popups", nullptr);
        // The gauge is replaced by a recorder that writes the name and the percentage, such as
        // "Gauge 85", into `filled`. A test can thus tell which gauge was filled, with what number
        // and how often.
        ScoreGauge::AddPercent = [this](engine::GameObject* gauge, std::int32_t percent) {
            filled.push_back(gauge->name() + " " + std::to_string(percent));
        };
        Step();
    }

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent) {
        return QuorUI::MakeRect(name, parent, {100.0f, 100.0f});
    }

    engine::RectTransform* popups = nullptr;
    std::vector<std::string> filled;
};

class ResultStarRewardTest : public ResultPanelsTest {
protected:
    // Builds a complete reward panel by hand. With false, the animator states play "Shine" instead
    // of clips bearing their own names, which takes away the clip length the panel's wait depends
    // on.
    ResultStarReward* MakePanel(bool clipsNamedLikeStates = true) {
        engine::RectTransform* root = Rect("RewardStar", popups);
        // The sibling is added after the panel and so lies above it; the panel has to move from
        // index 0 to 1 to be drawn on top.
        Rect("Sibling", popups);
        auto* panel = root->gameObject()->AddComponent<ResultStarReward>();
        panel->panelPercent = Rect("PanelPercent", root);
        panel->panelPercent->anchoredPosition({330.0f, -150.0f});
        panel->dicScorePercent = Rect("Gauge", panel->panelPercent.get())->gameObject();
        panel->easingType = EasingType::EaseOutQuad;
        panel->star0 = {MakeClip("star0")};
        panel->star1 = {MakeClip("star1"), MakeClip("star1b")};
        panel->star2 = {MakeClip("star2")};
        panel->star3 = {MakeClip("star3")};
        panel->tryAgainText = Rect("TryAgain", root)->gameObject()->AddComponent<engine::Text>();
        panel->goodText = Rect("Good", root)->gameObject()->AddComponent<engine::Text>();
        panel->veryGoodText = Rect("VeryGood", root)->gameObject()->AddComponent<engine::Text>();
        panel->awesomeText = Rect("Awesome", root)->gameObject()->AddComponent<engine::Text>();
        // The sparkle starts off centre at (7, 7) so that a test can see the panel put it at (0,
        // 0) of its star.
        panel->particalStar = engine::ObjectTemplate("Sparkle", [] {
            auto* obj = engine::GameObject::CreateWith<engine::RectTransform>("Sparkle");
            static_cast<engine::RectTransform*>(obj->transform())->anchoredPosition({7.0f, 7.0f});
            return obj;
        });
        panel->star1Pos = Rect("Star1", root);
        panel->star2Pos = Rect("Star2", root);
        panel->star3Pos = Rect("Star3", root);
        panel->starRewardAni = root->gameObject()->AddComponent<engine::Animator>();
        // The names run from zero to three stars, so that a name's index equals its star count and
        // "#" yields that many sparkles.
        panel->starRewardAni->runtimeAnimatorController(
            StarController({"RewardEarth0Star", "RewardEarth1Star", "RewardEarth2Star", "RewardEarth3Star"},
                           {"PlaySound", "PlayStar#Partical", "PlayCongratSound"}, clipsNamedLikeStates));
        return panel;
    }
    static std::size_t Sparkles(const engine::Transform* place) { return place->childCount(); }
};

// A score with everything it should lead to: the retry flag handed to the callback, the percentage
// as the gauge receives it, the text object and its key, the sound and the number of sparkles.
struct RewardCase {
    float percent;
    bool keepRetry;
    std::string gauge;
    std::string feedbackObject;
    std::string feedbackKey;
    std::string clip;
    std::size_t stars;
};

class RewardCaseTest : public ResultStarRewardTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardCaseTest, SlidesFillsAwardsAndCallsBackAfterTheClipAndOneAndAHalfSeconds) {
    const RewardCase& c = GetParam();
    UniversalBack* back = UniversalBack::Instance();
    // The back button is made visible first; otherwise an alpha of 0 after Show would not prove
    // that the panel hid it.
    back->IsActive = true;
    back->Show();
    ResultStarReward* panel = MakePanel();
    // Turns false once the panel is destroyed, which the raw pointer could not tell.
    engine::Ref<ResultStarReward> alive = panel;
    std::vector<bool> results;
    panel->Show(c.percent, [&](bool retry) { results.push_back(retry); });
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1);  // drawn over its siblings
    EXPECT_EQ(back->canvas->alpha(), 0.0f);
    EXPECT_EQ(panel->isKeepRetry, c.keepRetry);
    EXPECT_EQ(panel->starCount, static_cast<int>(c.stars));

    Step(30, 0.02f);  // 0.6 s: slid in, gauge filled, feedback key frame passed
    EXPECT_EQ(panel->panelPercent->anchoredPosition(), engine::Vector2(-25.0f, -150.0f));
    // The percentage is cut, not rounded: 0.999 arrives as 99. ElementsAre also demands that the
    // gauge was filled exactly once.
    EXPECT_THAT(filled, ElementsAre("Gauge " + c.gauge));
    EXPECT_THAT(PlayingMusic(), IsEmpty());
    EXPECT_THAT(PlayingSounds(), ElementsAre(c.clip));
    auto* feedback = panel->transform()->Find(c.feedbackObject)->GetComponent<engine::Text>();
    EXPECT_EQ(feedback->text(), c.feedbackKey);  // no translation table: the key itself

    Step(40, 0.02f);  // 1.4 s: every sparkle key frame passed
    const engine::Transform* places[] = {panel->star1Pos.get(), panel->star2Pos.get(), panel->star3Pos.get()};
    // Stars are filled from the first on: with a count of 2 the first two places hold one sparkle
    // and the third stays empty.
    for (std::size_t star = 0; star < 3; ++star) {
        ASSERT_EQ(Sparkles(places[star]), star < c.stars ? 1u : 0u) << "star " << star + 1;
        if (star < c.stars) {
            auto* sparkle = static_cast<engine::RectTransform*>(places[star]->GetChild(0));
            EXPECT_EQ(sparkle->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
        }
    }

    Step(100, 0.02f);  // 3.4 s: the 2 s clip and 1.5 s have not yet passed
    EXPECT_TRUE(results.empty());
    // Frames so far are 30 + 40 + 100 + 10 = 180, or 3.6 s, past the 2 s of the clip plus 1.5 s.
    // The callback, the end of the panel, the music and the back button are all due by now.
    Step(10, 0.02f);
    EXPECT_EQ(results, std::vector<bool>{c.keepRetry});
    EXPECT_FALSE(alive);
    EXPECT_THAT(PlayingMusic(), ElementsAre("theme"));
    EXPECT_EQ(back->canvas->alpha(), 1.0f);
}

// One score for every star count. Only the one below 0.5 asks for a retry, and 0.999 also covers
// the cut percentage.
INSTANTIATE_TEST_SUITE_P(
    Scores, RewardCaseTest,
    ::testing::Values(RewardCase{0.4f, true, "40", "TryAgain", "speak_try_again", "star0", 0},
                      RewardCase{0.5f, false, "50", "Good", "speak_keep_going", "star1", 1},
                      RewardCase{0.85f, false, "85", "VeryGood", "speak_good", "star2", 2},
                      RewardCase{0.999f, false, "99", "Awesome", "speak_very_good", "star3", 3}));

TEST_F(ResultStarRewardTest, WithoutAClipNamedLikeTheResultTheWaitIsTwoAndAHalfSeconds) {
    std::vector<bool> results;
    MakePanel(false)->Show(0.95f, [&](bool retry) { results.push_back(retry); });
    // 124 frames are 2.48 s and three more make 2.54 s, so the wait of 2.5 s ends between the two
    // checks.
    Step(124, 0.02f);
    EXPECT_TRUE(results.empty());
    Step(3, 0.02f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(ResultStarRewardTest, InALiveClassItCallsBackAtTheEndOfTheFirstFrame) {
    // Must be set before Show, as the single frame below leaves no time for the usual display. The
    // retry answer still follows the score: 0.1 gives true.
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::LIVE_CLASS;
    std::vector<bool> results;
    ResultStarReward* panel = MakePanel();
    engine::Ref<ResultStarReward> alive = panel;
    panel->Show(0.1f, [&](bool retry) { results.push_back(retry); });
    Step(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(alive);
}

// The parameter pairs a score with the star count it should show.
class ResultStarTest : public ResultPanelsTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(ResultStarTest, PlaysTheStarsWithTheirTextAndCallsBackAfterThreeSeconds) {
    const auto [percent, stars] = GetParam();
    engine::RectTransform* root = Rect("ResultStar", popups);
    Rect("Sibling", popups);
    auto* panel = root->gameObject()->AddComponent<ResultStar>();
    engine::Ref<ResultStar> alive = panel;
    panel->_animator = root->gameObject()->AddComponent<engine::Animator>();
    panel->_animator->runtimeAnimatorController(StarController({"star1", "star2", "star3"}, {"OnStarRun"}, true));
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        engine::GameObject* text = Rect(name, root)->gameObject();
        // The texts start hidden, so one found active later was switched on by the panel.
        text->SetActive(false);
        panel->_textObjects.push_back(text);
    }
    panel->_starClip = MakeClip("star");
    panel->_congratClip = MakeClip("congrat");
    panel->_cheerUpClips = {MakeClip("cheer2"), MakeClip("cheer3")};
    int calls = 0;
    panel->Show(percent, [&] { ++calls; });
    EXPECT_EQ(root->GetSiblingIndex(), 1);
    Step(25, 0.02f);
    EXPECT_TRUE(panel->_animator->GetCurrentAnimatorStateInfo(0).IsName("star" + std::to_string(stars)));
    // Just the text of the reached count shows; for 2 stars that is index 1, "Text2".
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->_textObjects[i]->activeSelf(), i == stars - 1);
    // One star plays no cheer. From two stars on a cheer joins in, taken from the list at the star
    // count minus 2: "cheer2" for two, "cheer3" for three.
    std::vector<std::string> expected = {"congrat", "star"};
    if (stars >= 2) expected.insert(expected.begin(), "cheer" + std::to_string(stars));
    EXPECT_EQ(PlayingSounds(), expected);
    Step(123, 0.02f);  // 2.96 s
    EXPECT_EQ(calls, 0);
    // 25 + 123 + 3 frames are 151, or 3.02 s.
    Step(3, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Scores, ResultStarTest,
                         ::testing::Values(std::pair{0.49f, 1}, std::pair{0.89f, 2}, std::pair{0.9f, 3}));

TEST_F(ResultPanelsTest, ThePercentPanelSlidesInFillsHoldsAndSlidesOut) {
    // Both sides of the edge at 0.5: below it the callback reports true, from 0.5 on false.
    for (auto [percent, noStar] : {std::pair{0.45f, true}, std::pair{0.5f, false}}) {
        filled.clear();
        engine::RectTransform* root = Rect("PercentWord", popups);
        auto* panel = root->gameObject()->AddComponent<PercentWordPanel>();
        engine::Ref<PercentWordPanel> alive = panel;
        panel->dicScorePercent = Rect("Gauge", root)->gameObject();
        std::vector<bool> results;
        panel->Show(percent, [&](bool retry) { results.push_back(retry); });
        // No frame has passed yet, so the swipe belongs to Show itself, while "Correct" must wait
        // for the gauge to be filled.
        EXPECT_THAT(PlayingSounds(), Contains("Swipe"));
        EXPECT_THAT(PlayingSounds(), Not(Contains("Correct")));
        Step(26, 0.02f);  // 0.52 s
        EXPECT_EQ(root->anchoredPosition(), engine::Vector2(-25.0f, -150.0f));
        EXPECT_THAT(PlayingSounds(), Contains("Correct"));
        EXPECT_THAT(filled, ElementsAre("Gauge " + std::to_string(static_cast<int>(percent * 100.0f))));
        Step(48, 0.02f);  // 1.48 s: still held
        EXPECT_EQ(root->anchoredPosition(), engine::Vector2(-25.0f, -150.0f));
        EXPECT_TRUE(results.empty());
        Step(50, 0.02f);  // 2.48 s
        EXPECT_TRUE(results.empty());
        // 26 + 48 + 50 + 3 frames are 127, or 2.54 s; at 2.48 s the callback had not come.
        Step(3, 0.02f);
        EXPECT_EQ(results, std::vector<bool>{noStar}) << percent;
        EXPECT_FALSE(alive);
        // The next round expects "Correct" to be silent right after Show, so the sound of this
        // round must not play on into it.
        sound->StopAllSound();
    }
}

} // namespace
