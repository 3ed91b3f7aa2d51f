// Which set the quiz plays, and how it is left: a home cell's payload, a topic quiz
// before any cell, a cell of another type refused, a one-click run, a playground
// run's draw from the quiz categories, and the one entry of a scene.
#include "tests/games/quiz/QuizFixture.h"

#include "games/quiz/multiple_choice/QuizGameActivity.h"

#include "learning/ActivityDataCenter.h"
#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"

#include "backend/storage/PlayerDataManager.h"

#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <map>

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

    // The quiz opened as a run of `kind` opens it, outside the home page.
    void OpenRun(ActivityUnitInfoType kind) {
        PlayerDataManager::Instance()->unitInfoType = kind;
        LoadingSceneManager::Instance()->LoadScene(SceneName::QuizGame);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Quiz::QuizGameManager>() != nullptr; }));
    }

    // A playground run of a story lesson whose one activity is a quiz (its own id names no set).
    void OpenPlayground() {
        auto init = ActivityDataManager::Instance()->Init(false, false);
        ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
        PlayerDataManager::Instance()->unitInfoType = ActivityUnitInfoType::PLAYGROUND;
        GameData game;
        game.game_type = "QUIZ";
        game.game_id = "story-quiz";
        ActivityInfo activity;
        activity._id = "pa";
        activity.game_data = {game};
        UnitInfo stories;
        stories.lessons.resize(1);
        stories.lessons[0].activities = {activity};
        ActivityDataCenter::Instance()->GetStoryData() = {stories};
        ActivityDataManager::Instance()->SetActiveIndexPlayground(0, 0);
        ActivityManager::Instance()->StartActivity(false);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Quiz::QuizGameManager>() != nullptr; }));
    }

    std::size_t CategoryRequests() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.path == "/api/game/category" && request.Query("game_type") == "QUIZ";
        return count;
    }

    // The quiz categories' route answers `reply`.
    void Categories(const std::string& reply) {
        routes["GET /api/game/category"] = [reply](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, reply);
        };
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

// A lesson cell of the home page (a game, or an activity at the cell's game) plays an entry of
// the game's sub_id_list; one that lists none names no set: the warning, then the dialog.
struct LessonCell {
    const char* name;
    int type;
    std::string data;
    std::string asked; // none: the faulty-content dialog
};

class QuizLessonCellTest : public QuizEntryTest, public testing::WithParamInterface<LessonCell> {};

TEST_P(QuizLessonCellTest, PlaysAnEntryOfItsSubIdList) {
    HomeCell(GetParam().type, GetParam().data);
    LoadingSceneManager::Instance()->LoadScene(SceneName::QuizGame);
    if (GetParam().asked.empty()) {
        ExpectFaultyContent("No game to play\n> Fix on Web Tools");
        EXPECT_TRUE(log.Contains("IndexOutOfRangeException"));
        EXPECT_TRUE(AskedIds().empty());
        return;
    }
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Quiz::QuizGameManager>() != nullptr; }));
    AwaitQuestion(0);
    EXPECT_EQ(AskedIds(), std::vector<std::string>{GetParam().asked});
}

const std::string kQuizGame = R"({"game_type":"QUIZ","game_id":"g","sub_id_list":["topic"]})";

INSTANTIATE_TEST_SUITE_P(
    Cells, QuizLessonCellTest,
    testing::Values(LessonCell{"Game", 0, R"({"_id":"lp","game_data":)" + kQuizGame + "}", "topic"},
                    LessonCell{"Activity", 1,
                               R"({"_id":"la","activity_info":{"_id":"a","game_data":[)" + kQuizGame + "]}}", "topic"},
                    LessonCell{"GameWithoutSubIds", 0,
                               R"({"_id":"lp","game_data":{"game_type":"QUIZ","game_id":"g","sub_id_list":[]}})", ""},
                    LessonCell{"ActivityWithoutItsGame", 1, R"({"_id":"la","activity_info":{"_id":"a"}})", ""}),
    [](const testing::TestParamInfo<LessonCell>& info) { return std::string(info.param.name); });

// The entry of a lesson cell's sub_id_list is drawn: over a few draws each of two entries is played.
TEST_F(QuizEntryTest, ALessonCellDrawsAmongItsSubIds) {
    HomeCell(0, R"({"_id":"lp","game_data":{"game_type":"QUIZ","game_id":"g","sub_id_list":["q1","topic"]}})");
    std::map<std::string, int> played;
    for (std::size_t seed = 1; seed <= 16; ++seed) {
        engine::Random::InitState(static_cast<int>(seed));
        LoadingSceneManager::Instance()->LoadScene(SceneName::QuizGame);
        ASSERT_TRUE(Await([this, seed] { return AskedIds().size() == seed; }));
        ++played[AskedIds().back()];
    }
    EXPECT_EQ(played.size(), 2u) << "both entries are played";
}

// A one-click run plays the first entry of its game's sub_id_list, not its game_id.
TEST_F(QuizEntryTest, AOneClickRunPlaysTheFirstSubId) {
    ActivityInfo oneClick;
    GameData game;
    game.game_type = "QUIZ";
    game.game_id = "q1";
    game.sub_id_list = {"topic", "q1"};
    oneClick.game_data = {game};
    ActivityDataManager::Instance()->OneClickActivityData(oneClick);
    OpenRun(ActivityUnitInfoType::ONE_CLICK);
    AwaitQuestion(0);
    EXPECT_EQ(AskedIds(), std::vector<std::string>{"topic"});
}

// A playground run asks for the quiz categories, draws a category and a set of it, and
// fetches that set through the game route (not its activity's game_id); a second start
// while the categories are asked for asks nothing more.
TEST_F(QuizEntryTest, APlaygroundRunDrawsACategoryThenASetAndFetchesIt) {
    Categories(R"([{"category_id":"c1","category":"Pets","quiz_games":[{"_id":"topic"}]}])");
    OpenPlayground();
    engine::Object::FindObjectOfType<ActivityManager>()->ProcessActivity(false);
    AwaitQuestion(0);
    EXPECT_EQ(CategoryRequests(), 1u);
    EXPECT_EQ(AskedIds(), std::vector<std::string>{"topic"});
    EXPECT_EQ(Manager().gameID, "topic");
}

// The two draws: a category first, then a set of it, so a category's one set comes up
// about as often as the two sets of another together.
TEST(QuizDraw, DrawsACategoryThenASetOfIt) {
    std::vector<Quiz::QuizGameCategory> categories(2);
    categories[0].quiz_games.resize(1);
    categories[0].quiz_games[0]._id = "alone";
    categories[1].quiz_games.resize(2);
    categories[1].quiz_games[0]._id = "first";
    categories[1].quiz_games[1]._id = "second";
    engine::Random::InitState(7);
    std::map<std::string, int> drawn;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) ++drawn[Quiz::QuizGameActivity::DrawSet(categories).value_or("none")];
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_GT(drawn["alone"], kDraws * 2 / 5) << "a flat draw over the sets would give it a third";
    EXPECT_LT(drawn["alone"], kDraws * 3 / 5);
    EXPECT_EQ(Quiz::QuizGameActivity::DrawSet({}), std::nullopt);
    EXPECT_EQ(Quiz::QuizGameActivity::DrawSet(std::vector<Quiz::QuizGameCategory>(1)), std::nullopt);
}

// Categories that give no set to draw end in the faulty-content dialog, and no set is fetched.
class QuizCategoryFaultTest : public QuizEntryTest, public testing::WithParamInterface<const char*> {};

TEST_P(QuizCategoryFaultTest, EndsInTheFaultyContentDialog) {
    Categories(GetParam());
    OpenPlayground();
    ExpectFaultyContent("No game to play\n> Fix on Web Tools");
    EXPECT_TRUE(log.Contains("IndexOutOfRangeException"));
    EXPECT_TRUE(AskedIds().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, QuizCategoryFaultTest,
                         testing::Values("[]", R"([{"category_id":"c1"}])", R"([{"quiz_games":[]}])", R"({"a":1})",
                                         "not json"));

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
