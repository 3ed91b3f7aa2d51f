// Which set the quiz plays, and how it is left: a home cell's payload, a topic quiz
// before any cell, a cell of another type refused, and the one entry of a scene.
#include "tests/games/quiz/QuizFixture.h"

#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using quiz_testing::QuizFixture;

class QuizEntryTest : public QuizFixture {
protected:
    QuizEntryTest() {
        games["q1"] = R"({"_id":"q1","question_list":[)" + TextQuestion("cat") + "]}";
        games["topic"] = R"({"_id":"topic","question_list":[)" + TextQuestion("dog") + "]}";
        ActivityManager::nextHomeCell = [this](ActivityManager&) { ++nextCells; };
    }
    ~QuizEntryTest() override { ActivityManager::nextHomeCell = nullptr; }

    std::vector<std::string> AskedIds() const {
        std::vector<std::string> ids;
        for (const auto& request : server.Requests())
            if (request.path == "/api/game") ids.push_back(request.Query("game_id").value_or(""));
        return ids;
    }

    int nextCells = 0;
};

// A playground cell plays its payload's game_id, and its result's button moves the home on once.
TEST_F(QuizEntryTest, APlaygroundCellPlaysItsGameIdAndMovesTheHomeOnOnce) {
    HomeCell(2, R"({"_id":"pg","name":"QUIZ","type":6,"game_id":"q1"})");
    OpenHomeCell();
    AwaitQuestion(0);
    EXPECT_EQ(AskedIds(), std::vector<std::string>{"q1"});
    AnswerRight();
    LeaveResult();
    ASSERT_TRUE(Await([this] { return nextCells == 1; }));
    Wait(1.0f);
    EXPECT_EQ(nextCells, 1);
    EXPECT_EQ(Manager().correctRate, 100.0f);
}

// A topic quiz wins over the active cell, and its end leads to the home scene.
TEST_F(QuizEntryTest, ATopicQuizWinsOverTheCellAndEndsAtHome) {
    HomeCell(2, R"({"_id":"pg","name":"QUIZ","type":6,"game_id":"q1"})");
    HomeDataCenter::Instance()->ActiveTopicQuiz("topic");
    OpenHomeCell();
    AwaitQuestion(0);
    EXPECT_EQ(AskedIds(), std::vector<std::string>{"topic"});
    AnswerRight();
    LeaveResult();
    ASSERT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "newLearningPath"; }));
    EXPECT_EQ(nextCells, 0);
    HomeDataCenter::Instance()->ActiveTopicQuiz("");
}

// A cell of a type the rule does not know names no set: the warning, then the faulty-content dialog.
TEST_F(QuizEntryTest, ACellOfAnotherTypeEndsInTheFaultyContentDialog) {
    HomeCell(3, R"({"type":0,"tags":["red"]})");
    LoadingSceneManager::Instance()->LoadScene(SceneName::QuizGame);
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Quiz::QuizGameManager>() != nullptr; }));
    ExpectFaultyContent("No game to play\n> Fix on Web Tools");
    EXPECT_TRUE(log.Contains("Missing TypeAccessException [TagGame]"));
    EXPECT_TRUE(AskedIds().empty());
}

// A second start of the scene's activity fetches nothing more and keeps the rounds it plays.
TEST_F(QuizEntryTest, TheEntryRunsOnce) {
    PlaySet(TextQuestion("cat") + "," + TextQuestion("dog"));
    StartQuiz();
    ActivityManager* manager = engine::Object::FindObjectOfType<ActivityManager>();
    manager->ProcessActivity(false);
    Wait(1.0f);
    EXPECT_EQ(AskedIds().size(), 1u);
    EXPECT_EQ(Manager().round, 0);
    AnswerRight();
    AwaitQuestion(1);
}

} // namespace
