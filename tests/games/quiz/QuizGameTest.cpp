// The quiz played from its lesson against the loopback server, answered by taps
// through the engine's input with the clock stepped: the rounds' pictures, the
// judging, the result and the one end of the activity.
#include "tests/games/quiz/QuizFixture.h"

#include "games/quiz/multiple_choice/ChoiceScript.h"
#include "games/quiz/multiple_choice/Progress.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using quiz_testing::QuizFixture;

using QuizGameTest = QuizFixture;

bool Cached(const std::string& url) { return DownloadFuntion::Instance()->uriToTexture2D.contains(url); }

// Four choice questions, one of each choice layout, three answered right: 75 %,
// the top encouragement, and the result's button ends the activity once.
TEST_F(QuizGameTest, ALessonQuizScoresItsChoicesAndEndsInOneNextActivity) {
    PlaySet(TextQuestion("cat") + "," + PictureQuestion("pets", true, 1) + "," + PictureQuestion("food", false, 2) +
            "," + TextQuestion("dog"));
    StartQuiz();
    EXPECT_EQ(PictureRequests(), std::vector<std::string>{"cat.png"}) << "the first round's picture only";
    EXPECT_EQ(Manager().GetCurrentType(), 0);
    Answer(0);
    AwaitQuestion(1);
    EXPECT_EQ(Manager().GetCurrentType(), 1);
    EXPECT_FALSE(Cached(Media("cat.png"))) << "the previous round's picture is released";
    EXPECT_EQ(PictureRequests(),
              (std::vector<std::string>{"cat.png", "pets.png", "pets-a.png", "pets-b.png", "pets-c.png"}));
    Answer(1);
    AwaitQuestion(2);
    EXPECT_EQ(Manager().GetCurrentType(), 2);
    for (const char* picture : {"pets.png", "pets-a.png", "pets-b.png", "pets-c.png"})
        EXPECT_FALSE(Cached(Media(picture))) << picture << ": the question and its choices are released";
    for (const char* picture : {"food-a.png", "food-b.png", "food-c.png"}) EXPECT_TRUE(Cached(Media(picture)));
    EXPECT_EQ(PictureRequests().size(), 8u) << "the round's own choice pictures only";
    Answer(0);
    AwaitQuestion(3);
    EXPECT_EQ(Manager().GetCurrentType(), 0);
    for (const char* picture : {"food-a.png", "food-b.png", "food-c.png"}) EXPECT_FALSE(Cached(Media(picture)));
    EXPECT_EQ(PictureRequests().back(), "dog.png");
    EXPECT_EQ(PictureRequests().size(), 9u);
    Answer(0);
    ASSERT_TRUE(Await([] { return Manager().btnBottom->activeSelf(); }));
    EXPECT_FLOAT_EQ(Manager().correctRate, 75.0f);
    EXPECT_TRUE(std::isnan(Manager().pronounciationRate)) << "no spoken question was shown";
    EXPECT_EQ(Screen().MaxQuiz(), 4);
    // The counter runs at 50 points a second and stops at its first step above the rate.
    EXPECT_GT(Manager().quizScoreCount, 75.0f);
    EXPECT_LE(Manager().quizScoreCount, 75.0f + 50.0f * kDefaultDt);
    EXPECT_EQ(Manager().quizScoreText->text(), std::to_string(static_cast<int>(Manager().quizScoreCount)));
    EXPECT_EQ(Manager().pronounWord->text(), "0");
    ASSERT_TRUE(Await([] { return Manager().displayText == Manager().tempEncouragementText; }));
    EXPECT_EQ(Manager().encouragementText->text(), "Great Job!\n You\u2019re doing amazing!");
    EXPECT_EQ(Manager().emojiImage->sprite(), Manager().drLorraImg[2]);
    EXPECT_EQ(ended, 0) << "the result screen waits for its button";
    LeaveResult();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
}

// Only the first tap of a question counts; a wrong one takes the wrong colour at
// once and, a second later, the right option is marked.
TEST_F(QuizGameTest, AWrongTapMarksTheRightOptionASecondLater) {
    PlaySet(PictureQuestion("pets", true, 2) + "," + TextQuestion("cat"));
    StartQuiz();
    Answer(0);
    Answer(2);
    const auto& right = *Choice(2).GetComponent<Quiz::ChoiceScript>();
    const auto& wrong = *Choice(0).GetComponent<Quiz::ChoiceScript>();
    EXPECT_EQ(Choice(0).GetComponent<engine::Image>()->color(), wrong.wrong_color);
    EXPECT_FALSE(right.correct->activeSelf()) << "the second tap changes nothing";
    EXPECT_EQ(Manager().answerIsCorrect, 0.0f);
    Wait(0.9f);
    EXPECT_FALSE(right.correct->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(right.correct->activeSelf());
    EXPECT_EQ(Choice(2).GetComponent<engine::Image>()->color(), right.correct_color);
    EXPECT_EQ(Screen().progress->Segment(0)->color(), wrong.wrong_color);
    AwaitQuestion(1);
}

// The encouragement's bands: 30 and below, to 60, and above (or no rate at all).
TEST(QuizBands, TheBandsMeetAtThirtyAndSixty) {
    struct Case {
        float rate;
        std::size_t band;
    };
    for (const Case& each : {Case{0.0f, 0}, Case{30.0f, 0}, Case{30.01f, 1}, Case{60.0f, 1}, Case{60.01f, 2},
                             Case{100.0f, 2}, Case{std::numeric_limits<float>::quiet_NaN(), 2}})
        EXPECT_EQ(Quiz::QuizGameManager::Band(each.rate), each.band) << each.rate;
}

// Each band's encouragement, as typed: a line break then a blank, and the typographic apostrophe.
TEST(QuizBands, EachBandHasItsEncouragement) {
    struct Case {
        std::size_t band;
        bool chinese;
        const char* text;
    };
    for (const Case& each :
         {Case{0, false, "Keep trying!\n You can do it!"}, Case{1, false, "Nice Job!\n Keep up the good work!"},
          Case{2, false, "Great Job!\n You\u2019re doing amazing!"}, Case{0, true, "继续尝试！\n 你能行的！"},
          Case{1, true, "不错的工作！\n 保持良好的工作！"}, Case{2, true, "做得好！\n 你做得太棒了！"}})
        EXPECT_EQ(Quiz::QuizGameManager::EncouragementFor(each.band, each.chinese), each.text)
            << each.band << (each.chinese ? " in Chinese" : "");
}

// What cannot be played shows the faulty-content dialog, whose OK leads home.
struct BadSet {
    const char* name;
    std::string set;
    std::string message;
};

class QuizBadContentTest : public QuizFixture, public testing::WithParamInterface<BadSet> {};

TEST_P(QuizBadContentTest, ShowsTheFaultyContentDialog) {
    games["q1"] = GetParam().set;
    gameData = R"([{"game_type":"QUIZ","game_id":"q1","sub_id_list":["q1"]}])";
    OpenActivity();
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_TRUE(PictureRequests().empty());
}

const std::string kText = R"("question_url":"","is_question_url":false,"choice_type":0)";

INSTANTIATE_TEST_SUITE_P(
    Sets, QuizBadContentTest,
    testing::Values(
        BadSet{"EmptyList", R"({"_id":"q1","question_list":[]})", "Empty question_list"},
        BadSet{"NotARecord", R"([1,2])", "Game data is not a list of content sets"},
        BadSet{"WrongType", R"({"question_list":"none"})", "Game data is not a list of content sets"},
        BadSet{
            "AnswerOutside",
            R"({"question_list":[{"question_url":"x.png","is_question_url":true,"choice":["a","b","c"],"answer_index":3}]})",
            "answer_index 3 outside choice"},
        BadSet{
            "NegativeAnswer",
            R"({"question_list":[{"question_url":"x.png","is_question_url":true,"choice":["a","b","c"],"answer_index":-1}]})",
            "answer_index -1 outside choice"},
        BadSet{"FewerChoices",
               R"({"question_list":[{"question_url":"x.png","is_question_url":true,"choice":["a","b"]}]})",
               "Fewer choices than the layout's 3 buttons"},
        BadSet{"NoLayout", R"({"question_list":[{"choice":["a","b","c"]}]})", "No question with a layout"}),
    [](const testing::TestParamInfo<BadSet>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// After the introduction the countdown shows circles 3, 2 and 1 a second apart, then
// the start picture for a second, and then the first question.
TEST_F(QuizGameTest, TheCountdownShowsItsCirclesASecondApartThenTheStartPicture) {
    PlaySet(TextQuestion("cat"));
    StartGame<Quiz::QuizGameManager>();
    ASSERT_TRUE(Await([] {
        const auto* screen = engine::Object::FindObjectOfType<Quiz::QuizGameUI>();
        return screen && screen->circleDownload[2]->activeSelf();
    }));
    const auto& circles = Screen().circleDownload;
    Wait(0.5f);
    EXPECT_FALSE(circles[1]->activeSelf());
    Wait(0.6f);
    EXPECT_TRUE(circles[1]->activeSelf());
    EXPECT_FALSE(circles[0]->activeSelf());
    Wait(1.0f);
    EXPECT_TRUE(circles[0]->activeSelf());
    EXPECT_FALSE(Screen().countdownwDisplayStart->gameObject()->activeSelf());
    Wait(1.0f);
    EXPECT_TRUE(Screen().countdownwDisplayStart->gameObject()->activeSelf());
    EXPECT_EQ(Screen().countdownwDisplayStart->sprite(), Screen().countdownImgstart);
    EXPECT_FALSE(Manager().mainPanel->activeSelf());
    Wait(1.0f);
    EXPECT_FALSE(Screen().countdownwDisplayStart->gameObject()->activeSelf());
    EXPECT_TRUE(Manager().mainPanel->activeSelf());
    EXPECT_FALSE(Screen().countdown_panel->activeSelf());
    AwaitQuestion(0);
}

} // namespace

namespace {

// A question picture that does not download shows the download-failure dialog at once;
// a failed choice picture is still counted, and the dialog shows as the round starts.
// Either dialog's OK leads home.
TEST_F(QuizGameTest, AFailedPictureShowsTheDownloadDialogWhoseOkLeadsHome) {
    for (const bool questionFails : {true, false}) {
        SCOPED_TRACE(questionFails ? "question picture" : "choice picture");
        const std::string choices =
            "\"" + Media("a.png") + "\",\"" + Media("missing-b.png") + "\",\"" + Media("c.png") + "\"";
        PlaySet(questionFails ? Question("What?", "missing.png", 0, R"("a","b","c")", 0)
                              : Question("Which?", "pets.png", 1, choices, 0));
        loaded.clear();
        OpenActivity();
        ASSERT_TRUE(Await([] { return DialogUp(); }));
        const auto* manager = engine::Object::FindObjectOfType<Quiz::QuizGameManager>();
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->IsLoadQuestionFailed, questionFails);
        EXPECT_EQ(manager->IsLoadChoiceFailed, !questionFails);
        EXPECT_EQ(manager->isStartGame, questionFails) << "a failed choice picture still starts the round";
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    }
}

} // namespace

namespace {

// The result screen's other buttons: Retake plays the quiz's scene again from its start (the
// set asked for again), Exit leads to the home scene; neither ends the activity.
struct ResultButton {
    const char* button;
    const char* scene;
    std::size_t gameRequests;
};

class QuizResultButtonTest : public QuizFixture, public testing::WithParamInterface<ResultButton> {};

TEST_P(QuizResultButtonTest, LeavesTheResultScreen) {
    PlaySet(TextQuestion("cat"));
    StartQuiz();
    ASSERT_FALSE(HasFatalFailure());
    AnswerRight();
    TapResultButton(GetParam().button);
    ASSERT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == GetParam().scene; }));
    ASSERT_TRUE(Await([this] { return GameRequests() == GetParam().gameRequests; }));
    if (GetParam().gameRequests > 1) {
        AwaitQuestion(0);
        EXPECT_EQ(Manager().answerIsCorrect, 0.0f) << "a new game";
    }
    Wait(1.0f);
    EXPECT_EQ(GameRequests(), GetParam().gameRequests);
    EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuizResultButtonTest,
                         testing::Values(ResultButton{"RetakeButton", "QuizGame", 2},
                                         ResultButton{"ExitButton", "newLearningPath", 1}),
                         [](const testing::TestParamInfo<ResultButton>& info) {
                             return std::string(info.param.button);
                         });

} // namespace

namespace {

// The game's rate on a band's edge: 3 and 6 right of 10 make exactly 30 and 60, the low and
// the middle band with their emoji.
struct EdgeRate {
    int right;
    float rate;
    std::size_t band;
};

class QuizEdgeRateTest : public QuizFixture, public testing::WithParamInterface<EdgeRate> {};

TEST_P(QuizEdgeRateTest, TakesTheLowerBand) {
    constexpr int kQuestions = 10;
    std::string questions;
    for (int k = 0; k < kQuestions; ++k) questions += (k ? "," : "") + TextQuestion("word" + std::to_string(k));
    PlaySet(questions);
    StartQuiz();
    ASSERT_FALSE(HasFatalFailure());
    for (int round = 0; round < kQuestions; ++round) {
        AwaitQuestion(round);
        ASSERT_FALSE(HasFatalFailure());
        Answer(round < GetParam().right ? 0 : 1);
    }
    ASSERT_TRUE(Await([] {
        return !Manager().tempEncouragementText.empty() && Manager().displayText == Manager().tempEncouragementText;
    }));
    const Quiz::QuizGameManager& manager = Manager();
    EXPECT_EQ(manager.correctRate, GetParam().rate);
    EXPECT_EQ(manager.encouragementText->text(), Quiz::QuizGameManager::EncouragementFor(GetParam().band, false));
    EXPECT_EQ(manager.emojiImage->sprite(), manager.drLorraImg[GetParam().band]);
}

INSTANTIATE_TEST_SUITE_P(Edges, QuizEdgeRateTest, testing::Values(EdgeRate{3, 30.0f, 0}, EdgeRate{6, 60.0f, 1}),
                         [](const testing::TestParamInfo<EdgeRate>& info) {
                             return "Right" + std::to_string(info.param.right);
                         });

} // namespace
