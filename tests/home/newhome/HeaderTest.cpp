/*
 * Covers the home screen's header with its topic bar, the quiz button with its gauge, and the
 * rockets on the page button and the group. The share of played cells drives the header: it sets
 * the bar's length and colours and decides whether the quiz is open. Gauge and bar grow over
 * several frames, so the checks look at values part of the way and again after the end. The quiz
 * button also remembers the percent it showed last in a static value, which one test has to reset
 * between its cases.
 */
#include "home/newhome/AnimationFill.h"
#include "home/newhome/HandleHeader.h"
#include "home/newhome/HomeRocket.h"
#include "home/newhome/NewHomeBuilders.h"
#include "home/newhome/PageButtonItem.h"
#include "home/newhome/ProcessRocket.h"
#include "home/newhome/TopicQuiz.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/home/newhome/NewHomeTestCells.h"
#include "tests/learning/HomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using newhome_testing::InState;

// Joins cells named from c0 upwards with commas: 3 gives c0, c1 and c2, while 0 gives an empty
// string, so the enclosing JSON array stays valid.
std::string Cells(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + learning_testing::Cell("c" + std::to_string(i));
    return list;
}

// The home scene's header on a loaded home page: one topic "Animals" with
// the quiz "quiz-7" and one group of four cells, and the quiz scene.
class HeaderTest : public newhome_testing::CanvasFixture<learning_testing::HomeFixture> {
protected:
    HeaderTest() {
        engine::SceneManager::RegisterScene("QuizGame", [](engine::Scene) {});
        groups["g1"] = R"({"_id":"g1","title":"Farm","cell_datas":[)" + Cells(4) + "]}";
        // Embeds the text of the group, so the group has to be written first; a later change to
        // groups["g1"] would not reach the topic.
        topics = R"({"_id":"t1","title":"Animals","quiz_game_id":"quiz-7","group_datas":[)" + groups["g1"] + "]}";
        header = NewHomeBuilders::BuildHeader(root->transform());
        quiz = header->topicQuiz.get();
    }

    // Locked means that the lock is shown and the unlock text is hidden. A false result therefore
    // says that at least one of the two has changed.
    bool Locked() const { return quiz->lockIcon->activeSelf() && !quiz->unlockText->activeSelf(); }
    float Gauge() const { return quiz->fill->currentFill; }

    HandleHeader* header = nullptr;
    TopicQuiz* quiz = nullptr;
};

TEST_F(HeaderTest, APassedTopicIsWhiteAndPurpleAndAnOpenTopicGreyAndYellow) {
    struct Case {
        std::vector<std::string> played;
        float percent;
        const char* text;
        const char* bar;
        bool locked;
    };
    Wake();
    for (const Case& c : {Case{{"c0", "c1"}, 50.0f, "#6D6E71", "#FBC518", true},
                          Case{{"c0", "c1", "c2"}, 75.0f, "#FFFFFF", "#9248E7", false}}) {
        // The percent comes from the played cells out of four: two give 50 and three give 75. They
        // have to be set before the load that works it out.
        Progress().played_home_cell_datas = c.played;
        ASSERT_TRUE(Load(true));
        header->Setup();
        EXPECT_EQ(header->headerTxt->text(), "Animals : <size=38>Farm</size>");
        EXPECT_EQ(header->headerTxt->color(), ColorExtensions::HexToColor(c.text));
        EXPECT_EQ(header->fills->color(), ColorExtensions::HexToColor(c.bar));
        // Each setup starts the bar from empty again, also in the second case, where it was at
        // half.
        EXPECT_EQ(header->fills->fillAmount(), 0.0f);
        Step(25);  // half a second: half way
        // Halfway through the one-second growth the bar stands at half its target: 0.25 for 50
        // percent.
        EXPECT_NEAR(header->fills->fillAmount(), c.percent / 200.0f, 0.02f);
        Step(30);
        EXPECT_FLOAT_EQ(header->fills->fillAmount(), c.percent / 100.0f);
        EXPECT_FALSE(header->isPlayAnimation);
        EXPECT_EQ(Locked(), c.locked) << c.percent;
        EXPECT_TRUE(quiz->gameObject()->activeSelf());
    }
}

TEST_F(HeaderTest, TheQuizUnlocksAtSeventyPercentAndOnlyThenOpensTheQuizScene) {
    struct Case {
        float percent;
        bool opens;
    };
    Wake();
    Step();
    // The two cases sit on either side of the limit and show that exactly 70 already opens the
    // quiz.
    for (const Case& c : {Case{69.9f, false}, Case{70.0f, true}}) {
        // Without forgetting the last percent and quiz, the second case would grow from 69.9 and
        // the gauge would not show its value at once.
        TopicQuiz::LastProgress = -1.0f;
        quiz->quiz_id.reset();
        Home().ActiveTopicQuiz("");
        log.Clear();
        quiz->SetupQuiz("quiz-7", c.percent);
        EXPECT_EQ(Locked(), !c.opens) << c.percent;
        EXPECT_FLOAT_EQ(Gauge(), c.percent / 100.0f);
        quiz->m_btn->onClick().Invoke();
        // A tap on a locked quiz leaves a log entry and does not set the active quiz.
        EXPECT_EQ(log.Contains("Lock"), !c.opens) << c.percent;
        EXPECT_EQ(Home().ActiveTopicQuiz(), c.opens ? "quiz-7" : "") << c.percent;
        if (c.opens) {
            EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "QuizGame"; }));
        }
    }
}

TEST_F(HeaderTest, ATopicWithoutQuizHidesTheButton) {
    Wake();
    quiz->SetupQuiz("", 90.0f);
    EXPECT_FALSE(quiz->m_btn->gameObject()->activeSelf());
    // Called directly, as the hidden button cannot be tapped; without a quiz the call must leave
    // the active quiz empty.
    quiz->OnClick();
    EXPECT_EQ(Home().ActiveTopicQuiz(), "");
}

TEST_F(HeaderTest, TheSameQuizSetUpAgainGrowsFromThePercentShownLast) {
    Wake();
    quiz->SetupQuiz("quiz-7", 40.0f);
    quiz->SetupQuiz("quiz-7", 80.0f);
    EXPECT_TRUE(quiz->isPlayAnimation);
    EXPECT_FLOAT_EQ(Gauge(), 0.4f);
    // Thirteen frames are 0.26 s, and 0.4 + 0.26 x 0.8 gives about 0.61.
    Step(13);  // 80 % a second: past 60 % after a quarter second
    EXPECT_GT(Gauge(), 0.6f);
    EXPECT_LT(Gauge(), 0.7f);
    // The target of 80 is above the limit, but the lock stays on while the gauge shows only about
    // 61.
    EXPECT_TRUE(Locked());
    Step(20);
    EXPECT_FLOAT_EQ(Gauge(), 0.8f);
    EXPECT_FALSE(quiz->isPlayAnimation);
    EXPECT_FALSE(Locked());

    // A new scene's button shows the percent at once.
    quiz->quiz_id.reset();
    quiz->SetupQuiz("quiz-7", 50.0f);
    EXPECT_FALSE(quiz->isPlayAnimation);
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
}

class RocketTest : public newhome_testing::CanvasFixture<> {
protected:
    // The search includes inactive children, so a hidden rocket is found too. The result is not
    // checked, so the holder must have a rocket below it.
    static engine::Animator* RocketOf(engine::Component* holder) {
        return holder->GetComponentInChildren<HomeRocket>(true)->GetComponent<engine::Animator>();
    }
};

TEST_F(RocketTest, ThePageButtonLaunchesAWaitingRocketOrHidesIt) {
    struct Case {
        bool passed;
        const char* before;
        const char* after;
    };
    Wake();
    for (const Case& c : {Case{true, "PreLaunch", "Launch"}, Case{false, "Idle", "Hide"}}) {
        engine::GameObject* button = engine::Object::Instantiate(NewHomeBuilders::PageButtonTemplate(), root->transform());
        auto* item = button->GetComponent<PageButtonItem>();
        int groupChanges = 0;
        // Stands in for the listener that changes the group. It is added before Init and must
        // still run once, so the rocket's own handling may not replace it.
        item->GetComponent<engine::Button>()->onClick().AddListener([&groupChanges] { ++groupChanges; });
        item->Init(c.passed);
        Step();
        EXPECT_TRUE(InState(RocketOf(item), c.before)) << c.passed;
        item->m_Button->onClick().Invoke();
        Step();
        EXPECT_EQ(groupChanges, 1);
        EXPECT_TRUE(InState(RocketOf(item), c.after)) << c.passed;
        engine::Object::Destroy(button);
    }
}

TEST_F(RocketTest, TheGroupRocketHidesFromWhereItStandsAndOtherwisePlaysItsStateAgain) {
    ProcessRocket* rocket = NewHomeBuilders::BuildProcessRocket(root->transform());
    Wake();
    struct Case {
        RocketAnimKey from;
        RocketAnimKey to;
    };
    // From None the rocket plays Hide and from PreLaunch it plays PreLaunchHide; the other four
    // states stay as they are and are played again.
    for (const Case& c : {Case{RocketAnimKey::None, RocketAnimKey::Hide},
                          Case{RocketAnimKey::PreLaunch, RocketAnimKey::PreLaunchHide},
                          Case{RocketAnimKey::Shuffle, RocketAnimKey::Shuffle}, Case{RocketAnimKey::Hide, RocketAnimKey::Hide},
                          Case{RocketAnimKey::Launch, RocketAnimKey::Launch},
                          Case{RocketAnimKey::PreLaunchHide, RocketAnimKey::PreLaunchHide}}) {
        // The animator is put on "Idle" while currentState is set by hand, so the state found
        // afterwards must have been played by HideRocket.
        RocketOf(rocket)->Play("Idle", 0, 0.0f);
        rocket->currentState = c.from;
        rocket->HideRocket();
        Step();
        EXPECT_EQ(rocket->currentState, c.to);
        // The enumerator's name doubles as the name of the animator state, so renaming one without
        // the other breaks the match.
        EXPECT_TRUE(InState(RocketOf(rocket), engine::EnumName(c.to))) << engine::EnumName(c.from);
    }
    // A topic below its standard puts the rocket back to its default state.
    rocket->UpdateRocket();
    Step();
    EXPECT_EQ(rocket->currentState, RocketAnimKey::None);
    EXPECT_TRUE(InState(RocketOf(rocket), "Idle"));
}

using GaugeTest = newhome_testing::CanvasFixture<>;

TEST_F(GaugeTest, TheGaugeStandsStillOnTheFrameOfItsFillAndAnimatesLinearly) {
    AnimationFill* gauge = NewHomeBuilders::BuildHeader(root->transform())->topicQuiz->fill.get();
    Wake();
    // The clip does not run by itself; its speed is 0 and the fill picks the frame to show.
    EXPECT_EQ(gauge->animFill->speed(), 0.0f);
    gauge->AnimateFill(0.2f, 1.0f, 1.0f);
    Step(25);
    // Half a second of one second takes the fill from 0.2 halfway to 1.0, which is 0.6.
    EXPECT_NEAR(gauge->currentFill, 0.6f, 0.03f);
    // The clip's normalized time follows the fill, so 0.6 full shows the frame at 60 percent of
    // the clip.
    EXPECT_NEAR(gauge->animFill->GetCurrentAnimatorStateInfo(0).normalizedTime, gauge->currentFill, 0.03f);
    Step(30);
    EXPECT_FLOAT_EQ(gauge->currentFill, 1.0f);
    EXPECT_EQ(gauge->animFill->speed(), 0.0f);
    gauge->SetSpeedWave(2.5f);
    // The wave has an animator of its own, whose speed is passed on as a parameter and leaves the
    // fill alone.
    EXPECT_FLOAT_EQ(gauge->animWave->GetFloat("speed"), 2.5f);
}

} // namespace
