// The competitive quiz's race against the loopback server with the clock stepped: the spoken
// questions, the word groups and scores, the bars, the clock, the opponents, the result table
// and the one saved score.
#include "tests/games/quiz/CompetitiveFixture.h"

#include "games/quiz/competitive/AutoQuestion.h"
#include "games/quiz/competitive/PlayerData.h"
#include "games/quiz/competitive/QuizGameCompetitiveManager.h"
#include "games/quiz/competitive/RaceParts.h"
#include "games/quiz/competitive/TimerCompetitive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace QuizGameCompetitive2;

class CompetitiveRaceTest : public quiz_testing::CompetitiveFixture {
protected:
    CompetitiveRaceTest() {
        routes["POST /api/competition/add_score"] = [](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, R"({"message":"Success"})");
        };
    }

    static TimerCompetitive& Clock() { return *Race().timer; }
    static float Bar(const PlayerData& card) { return card.scoreBar->value(); }

    std::vector<std::string> ResultRows() const {
        std::vector<std::string> rows;
        for (const PlayerResult* row : Race().playerScoreParent->GetComponentsInChildren<PlayerResult>())
            rows.push_back(row->no->text() + " " + row->playerName->text() + " " + row->score->text());
        return rows;
    }
};

TEST(CompetitiveWordsTest, TheAnswerSplitsIntoWordGroups) {
    struct Case {
        const char* answer;
        std::vector<std::string> groups;
    };
    for (const Case& c : {Case{"ice cream", {"ice", "cream"}}, Case{"ice-cream", {"ice", "cream"}},
                          Case{"cat", {"cat"}}, Case{"a  b", {"a", "", "b"}}})
        EXPECT_EQ(UIManager::WordGroups(c.answer), c.groups) << c.answer;
}

TEST(CompetitiveWordsTest, AWordScoreReadsAsANumberAndIsGreenFromSixty) {
    EXPECT_EQ(UIManager::ScoreLabel(85.0), "85%");
    EXPECT_EQ(UIManager::ScoreLabel(72.5), "72.5%");
    EXPECT_EQ(UIManager::ScoreColour(60.0), UIManager::kGreen);
    EXPECT_EQ(UIManager::ScoreColour(59.9), UIManager::kRed);
}

TEST(CompetitiveResultTest, EqualScoresKeepTheChildFirst) {
    // The child 80, the opponents 80, 95 and 40.
    EXPECT_EQ(UIManager::Ranking({80, 80, 95, 40}), (std::vector<std::size_t>{2, 0, 1, 3}));
    EXPECT_EQ(TimerCompetitive::Format(90), "01:30");
    EXPECT_EQ(TimerCompetitive::Format(59), "00:59");
}

const std::string kChoice =
    R"({"question_text":"Pick","question_url":"","is_question_url":false,"choice_type":0,"choice":["a","b"]})";

// Two spoken questions among five: each is worth 100 / 2 = 50, so a perfect child reaches 100;
// the clock stops at the last answer, the result table ranks the four players and one score is
// saved, after which the return button shows.
TEST_F(CompetitiveRaceTest, APerfectChildReachesAHundredAndTheScoreIsSavedOnce) {
    Competition(kChoice + "," + Spoken("ice cream", "ice.png") + "," + kChoice + "," + kChoice + "," +
                Spoken("cat", "cat.png"));
    scores = {100.0, 100.0};
    OpenMenu();
    StartRace();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Race().Share(), 50);
    EXPECT_EQ(Race().groupWordDataList.size(), 2u); // ice, cream
    EXPECT_EQ(Race().playButton->image()->color(), engine::Color(1, 1, 1, 1));
    SayIt();
    ASSERT_FALSE(HasFatalFailure());
    StartRace();
    SayIt();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Clock().isTimerPaused);
    const float left = Clock().progressBar->value();
    AwaitResult();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Clock().progressBar->value(), left);
    EXPECT_FLOAT_EQ(Bar(*Race().player), 100.0f);
    ASSERT_TRUE(Await([] { return Race().returnButton->gameObject()->activeSelf(); }));
    ASSERT_TRUE(Await([this] { return Saved().size() == 1; }));
    EXPECT_EQ(Saved().front().body, R"({"competition_id":"c1","score":100})");
    const std::vector<std::string> rows = ResultRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.front(), "1 Kim 100");
    Wait(5.0f);
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_EQ(ResultRows().size(), 4u);
}

// Three spoken questions, each worth 100 / 3 = 33; the first one's picture does not download, so
// the race is left to the clock: it runs from 01:30 down to time up, the opponents answer once a
// question at most, and the result is saved once.
TEST_F(CompetitiveRaceTest, APictureThatFailsLeavesTheRaceToTheClock) {
    Competition(Spoken("red", "missing-red.png") + "," + Spoken("green", "green.png") + "," + Spoken("blue", ""));
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    Tap(*Menu().playQuiz->gameObject());
    std::vector<std::string> shown;
    ASSERT_TRUE(Await(
        [&] {
            const auto* timer = engine::Object::FindObjectOfType<TimerCompetitive>();
            if (!timer || !timer->uiText) return false;
            const std::string& text = timer->uiText->text();
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
            return timer->TimeUp();
        },
        20000));
    EXPECT_EQ(Race().Share(), 33);
    EXPECT_FALSE(Race().clonePanelStt->gameObject()->activeSelf());
    EXPECT_EQ(Logged("Time up"), 1u);
    ASSERT_EQ(shown.size(), 91u);
    EXPECT_EQ(shown.front(), "01:30");
    EXPECT_EQ(shown[1], "01:29");
    EXPECT_EQ(shown.back(), "00:00");
    AwaitResult();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& rival : Race().rivalList) EXPECT_EQ(rival->GetComponent<AutoQuestion>()->currentCount, 3);
    ASSERT_TRUE(Await([this] { return Saved().size() == 1; }));
    EXPECT_EQ(Saved().front().body, R"({"competition_id":"c1","score":0})");
    EXPECT_EQ(ResultRows().size(), 4u);
}

// When the time runs out while the last question's score shows, the race still ends once.
TEST_F(CompetitiveRaceTest, TimeUpDuringTheLastScoreEndsTheRaceOnce) {
    Competition(Spoken("cat", "cat.png"));
    scores = {80.0};
    OpenMenu();
    StartRace();
    SayIt();
    ASSERT_FALSE(HasFatalFailure());
    Clock().OnEnd();
    AwaitResult();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([this] { return Saved().size() == 1; }));
    // Both ends have come: the time-up's 2 s and the last score's 3 s.
    Wait(6.0f);
    EXPECT_EQ(ResultRows().size(), 4u);
    EXPECT_EQ(Saved().size(), 1u);
}

// A quiz set the server does not know: the request's failure dialog, and no race behind it.
TEST_F(CompetitiveRaceTest, AnUnknownQuizSetIsToldAndNotRaced) {
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    Tap(*Menu().playQuiz->gameObject());
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText().rfind("HTTP/1.1 404 Not Found", 0), 0u) << DialogText();
    EXPECT_TRUE(Race().quizManager->gameData.question_list.empty());
    TapOk();
    Wait(5.0f);
    EXPECT_EQ(Logged("[TTS] Speak"), 0u);
    EXPECT_TRUE(Saved().empty());
}

struct BadQuiz {
    const char* name;
    std::string set; // the reply for the competition's quiz set
    std::string message;
};

class CompetitiveBadContentTest : public quiz_testing::CompetitiveFixture,
                                  public testing::WithParamInterface<BadQuiz> {};

// A quiz set the race cannot play shows the faulty-content dialog once the play button is tapped,
// whose OK leads home; nothing is saved.
TEST_P(CompetitiveBadContentTest, ShowsTheFaultyContentDialogAndLeadsHome) {
    games["q1"] = GetParam().set;
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    Tap(*Menu().playQuiz->gameObject());
    ExpectFaultyContent(GetParam().message + "\n> Fix on Web Tools");
    EXPECT_TRUE(Saved().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sets, CompetitiveBadContentTest,
    testing::Values(BadQuiz{"NoQuestions", R"({"_id":"q1","question_list":[]})", "No spoken question"},
                    BadQuiz{"OnlyChoices", R"({"_id":"q1","question_list":[)" + kChoice + "]}", "No spoken question"},
                    BadQuiz{"QuestionsNotAList", R"({"_id":"q1","question_list":{"question_text":"Say red"}})",
                            "Game data is not a list of content sets"},
                    BadQuiz{"TextAsNumber", R"({"_id":"q1","question_list":[{"question_text":5,"choice_type":2}]})",
                            "Game data is not a list of content sets"},
                    BadQuiz{"AList", R"([{"_id":"q1","question_list":[]}])",
                            "Game data is not a list of content sets"}),
    [](const testing::TestParamInfo<BadQuiz>& info) { return std::string(info.param.name); });

} // namespace
