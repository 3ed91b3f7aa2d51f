#include "tests/games/quiz/quiz_to_goal/QuizToGoalFixture.h"

#include "games/quiz/quiz_to_goal/AnswerHandle.h"
#include "games/quiz/quiz_to_goal/QuestionPopup.h"

#include "tests/support/LogCapture.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qtg_testing {
namespace {

class QuizToGoalRaceTest : public QuizToGoalFixture {
protected:
    // The set of `count` one-answer questions.
    void OneRightRace(int count, const std::string& extra = "") {
        std::string questions;
        for (int i = 0; i < count; ++i)
            questions += (i ? "," : "") + engine::Replace(OneRight(), "Which one?", "Q" + std::to_string(i + 1));
        Race(questions, extra);
    }
};

// Each mode played right by its cards, question after question, to the end of the race: the
// player scores each question, rival 2 never steps on the last one, and the race ends with the
// guide's cheer and the next activity, once.
TEST_F(QuizToGoalRaceTest, TheFiveModesPlayedRightWinTheRaceAndEndTheActivity) {
    Race(OneRight() + "," +
         Question(1, Answer("cat", true) + "," + Answer("dog", true) + "," + Answer("apple", false)) + "," +
         Question(2, Answer("cat", false, 0, 1) + "," + Answer("cat", false, 0, 1) + "," + Answer("dog", false, 0, 2) +
                         "," + Answer("dog", false, 0, 2)) +
         "," + Question(3, Answer("one", true, 1) + "," + Answer("two", true, 2) + "," + Answer("star", false)) + "," +
         Question(4, Answer("red", true, 0, 1) + "," + Answer("red", true, 0, 1) + "," + Answer("blue", true, 0, 2) +
                         "," + Answer("blue", true, 0, 2)));
    StartAndAwaitQuestion();
    const std::vector<std::vector<std::size_t>> taps = {{0}, {0, 1}, {0, 1, 2, 3}, {0, 1}, {0, 1, 2, 3}};
    for (std::size_t question = 0; question < taps.size(); ++question) {
        AwaitQuestion(static_cast<int>(question));
        for (std::size_t card : taps[question]) {
            // The second pair of a pair question waits for the first pair's block to lift.
            ASSERT_TRUE(Await([&] { return !Manager().questionPopup->blockAllCard->activeSelf(); }));
            TapCard(card);
            Wait(0.3f);
        }
    }
    ASSERT_TRUE(Await([this] { return ended > 0; }, 30000));
    const QTGGameManager& manager = Manager();
    EXPECT_EQ(manager.scorePlayer, 5);
    EXPECT_EQ(manager.answerHandle->correctAnswer, 5);
    EXPECT_EQ(manager.CorrectRate, 100.0f);
    EXPECT_EQ(manager.scoreRival1, 0);
    EXPECT_LE(manager.scoreRival2, 4);
    EXPECT_TRUE(manager.finishLine->activeSelf());
    EXPECT_TRUE(manager.goy[0]->activeSelf());
    Wait(5.0f);
    EXPECT_EQ(ended, 1);
}

// Where a question ends after its deciding tap: right at 2 s; wrong at 4 s, with a pair
// question's two pairs revealed until 10 s.
struct Timeline {
    const char* name;
    int answerType;
    std::vector<std::size_t> taps; // the last one decides
    float ends;
};

class QuizToGoalTimelineTest : public QuizToGoalRaceTest, public testing::WithParamInterface<Timeline> {};

TEST_P(QuizToGoalTimelineTest, TheQuestionEndsAtItsModesTime) {
    const Timeline& row = GetParam();
    const std::string pairs = Answer("cat", false, 0, 1) + "," + Answer("dog", false, 0, 2) + "," +
                              Answer("cat", false, 0, 1) + "," + Answer("dog", false, 0, 2);
    const std::string twoRight = Answer("cat", true, 1) + "," + Answer("dog", true, 2) + "," + Answer("apple", false);
    const std::string matched =
        Answer("red", true, 0, 1) + "," + Answer("blue", true, 0, 2) + "," + Answer("red", true, 0, 1);
    const std::string answers = row.answerType == 0   ? OneRight()
                                : row.answerType == 2 ? pairs
                                : row.answerType == 4 ? matched
                                                      : twoRight;
    Race((row.answerType == 0 ? answers : Question(row.answerType, answers)) + "," + OneRight());
    StartAndAwaitQuestion();
    for (std::size_t i = 0; i < row.taps.size(); ++i) {
        if (i > 0) Wait(0.3f);
        // A found pair keeps the cards blocked for a while.
        ASSERT_TRUE(Await([] { return !Manager().questionPopup->blockAllCard->activeSelf(); }));
        TapCard(row.taps[i]);
    }
    Wait(row.ends - 0.1f);
    EXPECT_EQ(Manager().curQuestionIndex, 0);
    Wait(0.2f);
    EXPECT_EQ(Manager().curQuestionIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QuizToGoalTimelineTest,
    testing::Values(Timeline{"OneRight", 0, {0}, 2.0f}, Timeline{"OneWrong", 0, {2}, 4.0f},
                    Timeline{"TwoBothRight", 1, {0, 1}, 2.0f}, Timeline{"TwoWrongAfterOneRight", 1, {0, 2}, 4.0f},
                    Timeline{"OrderSecondFirst", 3, {1}, 4.0f}, Timeline{"OrderInTurn", 3, {0, 1}, 2.0f},
                    Timeline{"MatchDifferentKeys", 4, {0, 1}, 4.0f}, Timeline{"PairMismatch", 2, {0, 1}, 10.0f},
                    Timeline{"PairsBothFound", 2, {0, 2, 1, 3}, 2.0f}),
    [](const testing::TestParamInfo<Timeline>& info) { return std::string(info.param.name); });

// A wrong first tap in the two-answer mode after a right one sends the lifted card back.
TEST_F(QuizToGoalRaceTest, AWrongTapAfterALiftedRightCardReturnsIt) {
    Race(Question(1, Answer("cat", true) + "," + Answer("dog", true) + "," + Answer("apple", false)));
    StartAndAwaitQuestion();
    const engine::Vector2 rest = Card(0).card->anchoredPosition();
    TapCard(0);
    Wait(0.5f);
    EXPECT_TRUE(Card(0).selected);
    EXPECT_GT(Card(0).card->anchoredPosition().y, rest.y);
    TapCard(2);
    Wait(1.0f);
    EXPECT_FALSE(Card(0).selected);
    EXPECT_EQ(Card(0).card->anchoredPosition(), rest);
}

// Spare cards hide, and show again for a question with more answers.
TEST_F(QuizToGoalRaceTest, SpareCardsHideAndComeBack) {
    Race(Question(0, Answer("red", true) + "," + Answer("blue", false)) + "," +
         Question(0, Answer("red", true) + "," + Answer("blue", false) + "," + Answer("green", false) + "," +
                         Answer("star", false)));
    StartAndAwaitQuestion();
    EXPECT_TRUE(Card(1).gameObject()->activeSelf());
    EXPECT_FALSE(Card(2).gameObject()->activeSelf());
    EXPECT_FALSE(Card(3).gameObject()->activeSelf());
    TapCard(0);
    AwaitQuestion(1);
    EXPECT_TRUE(Card(3).gameObject()->activeSelf());
}

// Rival 2 draws on every tap and steps at most once a question, about one tap in three, and
// never on the last question.
TEST_F(QuizToGoalRaceTest, RivalTwoStepsOneTapInThreeAndNeverOnTheLastQuestion) {
    OneRightRace(3);
    StartAndAwaitQuestion();
    QTGGameManager& manager = Manager();
    engine::Random::InitState(7);
    int steps = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        manager.rival2Correct = false;
        const int before = manager.scoreRival2;
        manager.MoveRival2();
        steps += manager.scoreRival2 - before;
        EXPECT_EQ(manager.scoreRival2 - before, manager.randomAnswerR2 == 1 ? 1 : 0);
    }
    EXPECT_NEAR(static_cast<double>(steps) / kDraws, 1.0 / 3.0, 0.03);
    const int once = manager.scoreRival2;
    for (int i = 0; i < 50; ++i) manager.MoveRival2();
    EXPECT_LE(manager.scoreRival2 - once, 1);
    manager.curQuestionIndex = 2;
    manager.rival2Correct = false;
    const int last = manager.scoreRival2;
    for (int i = 0; i < 50; ++i) manager.MoveRival2();
    EXPECT_EQ(manager.scoreRival2, last);
}

// Only the last ten questions of a longer set are played, each step 12 / 25 + 0.1.
TEST_F(QuizToGoalRaceTest, TwentyFiveQuestionsPlayTheirLastTen) {
    OneRightRace(25);
    StartRace();
    const QTGGameManager& manager = Manager();
    ASSERT_EQ(manager.data.questions.size(), 10u);
    EXPECT_EQ(manager.data.questions.front().question, "Q16");
    EXPECT_EQ(manager.questionsCount, 25);
    EXPECT_FLOAT_EQ(manager.distance, 0.58f);
    EXPECT_EQ(manager.maxQuestionText->text(), "10");
}

// The right answers times 100 over the questions, in whole numbers: 1 of 3 is 33; rival 1
// scores each question ended wrong, and wins the race against the player.
TEST_F(QuizToGoalRaceTest, OneRightOfThreeRates33AndLosesToRivalOne) {
    OneRightRace(3);
    StartAndAwaitQuestion();
    TapCard(0);
    for (int question = 1; question < 3; ++question) {
        AwaitQuestion(question);
        TapCard(2);
    }
    ASSERT_TRUE(Await([this] { return ended > 0; }, 30000));
    EXPECT_EQ(Manager().CorrectRate, 33.0f);
    EXPECT_EQ(Manager().scoreRival1, 2);
    EXPECT_EQ(Manager().scorePlayer, 1);
}

// The themes: each named one its background, the lane sign only on the race track; "random"
// draws one of the four and then counts as no listed theme; any other name the racing track's
// background with the running characters.
struct ThemeRow {
    const char* name;
    const char* theme;
    std::size_t background;
    bool sign;
};

class QuizToGoalThemeTest : public QuizToGoalRaceTest, public testing::WithParamInterface<ThemeRow> {};

TEST_P(QuizToGoalThemeTest, TheThemeNamesItsBackground) {
    const ThemeRow& row = GetParam();
    OneRightRace(1, std::string(R"(,"theme_name":")") + row.theme + "\"");
    engine::Random::InitState(3);
    StartRace();
    const QTGGameManager& manager = Manager();
    const std::size_t drawn =
        std::string(row.theme) == "random" ? static_cast<std::size_t>(manager.ranTheme) : row.background;
    ASSERT_EQ(manager.themeParent->childCount(), 1);
    static constexpr const char* kBackgrounds[] = {"ThemeRaceTrack", "ThemeWater", "ThemeSand", "ThemeRacingTrack"};
    ASSERT_LT(drawn, 4u);
    EXPECT_EQ(manager.themeParent->GetChild(0)->gameObject()->name(), std::string(kBackgrounds[drawn]) + "(Clone)");
    EXPECT_EQ(manager.laneNumber->activeSelf(), row.sign);
    EXPECT_FALSE(manager.RacingTheme() && std::string(row.theme) != "racing_track");
    ASSERT_TRUE(Await([] { return Manager().cloneCharacter.get() != nullptr; }));
    EXPECT_EQ(manager.cloneCharacter->name().find("Car") != std::string::npos,
              std::string(row.theme) == "racing_track");
    if (std::string(row.theme) == "random") {
        for (const char* listed : {"race_track", "water", "sand", "racing_track", "random"})
            EXPECT_NE(manager.data.theme_name, listed);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, QuizToGoalThemeTest,
                         testing::Values(ThemeRow{"RaceTrack", "race_track", 0, true},
                                         ThemeRow{"Water", "water", 1, false}, ThemeRow{"Sand", "sand", 2, false},
                                         ThemeRow{"RacingTrack", "racing_track", 3, false},
                                         ThemeRow{"Random", "random", 0, false},
                                         ThemeRow{"Unlisted", "snow", 3, false}),
                         [](const testing::TestParamInfo<ThemeRow>& info) { return std::string(info.param.name); });

// The set's id travels percent-encoded in the route's query: its '&' stays inside the value.
TEST_F(QuizToGoalRaceTest, TheIdIsPercentEncodedInTheQuery) {
    Race(OneRight());
    sets["a b&c"] = sets["g1"];
    gameData = R"([{"game_type":"WWA","game_id":"a b&c","ending_effect":true,"sub_id_list":["a b&c"]}])";
    StartRace();
    for (const auto& request : server.Requests())
        if (request.path == "/api/wordwalk") {
            EXPECT_EQ(request.Query("category_id"), "a b&c");
        }
    EXPECT_EQ(RouteRequests(), 1u);
}

// In Chinese presentation the prompt is spoken in Chinese, and the countdown shows the Chinese
// numbers and start sign; otherwise the English ones.
class QuizToGoalPresentationTest : public QuizToGoalRaceTest, public testing::WithParamInterface<bool> {};

TEST_P(QuizToGoalPresentationTest, ThePromptAndTheCountdownFollowThePresentation) {
    const bool chinese = GetParam();
    LocalDataPlayer::ChangeMode(chinese);
    testing_support::LogCapture log;
    Race(OneRight());
    StartRace();
    const QTGGameManager& manager = Manager();
    EXPECT_TRUE(
        log.Contains(chinese ? "Speak '\u9009\u62e9\u4f60\u7684\u89d2\u8272'" : "Speak 'Select your character'"));
    ASSERT_TRUE(Await([] { return Manager().countDownDisplayNumber->gameObject()->activeSelf(); }));
    const auto& numbers = chinese ? manager.countdownImgNumberChinese : manager.countdownImgNumber;
    EXPECT_EQ(manager.countDownDisplayNumber->sprite(), numbers.back());
    ASSERT_TRUE(Await([] { return Manager().countdownwDisplayStart->gameObject()->activeSelf(); }));
    EXPECT_EQ(manager.countdownwDisplayStart->sprite(),
              chinese ? manager.countdownImgstartChinese : manager.countdownImgstart);
}

INSTANTIATE_TEST_SUITE_P(Presentations, QuizToGoalPresentationTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Chinese" : "English"; });

} // namespace
} // namespace qtg_testing
