#include "learning/ActivityBehaviour.h"
#include "learning/ActivityManager.h"
#include "tests/learning/LearningFixture.h"
#include "seams/school/WexaAnalytics.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using learning_testing::LearningFixture;
using testing_support::Journal;

// The game of the template "Games/TestGame": it ends itself a few frames after it starts.
class SelfEndingGame : public ActivityBehaviour {
public:
    void Init(ActivityInfo activityInfo) override { _activityInfo = std::move(activityInfo); }

protected:
    void Update() override {
        if (++frames_ == 3) ActivityManager::Instance()->NextActivity(false);
    }

private:
    int frames_ = 0;
};

// The scene component of every test game scene: notes each start with the
// game it runs and whether it ran in place.
class TestSceneActivity : public ActivityBehaviour {
public:
    void StartActivity(bool isStay) override {
        const auto index = ActivityDataManager::Instance()->GetActiveIndex().gameIndex;
        const std::string type = _activityInfo ? _activityInfo->game_data.at(static_cast<std::size_t>(index)).game_type
                                               : std::string("?");
        Journal::Add("start " + type + "#" + std::to_string(index) + (isStay ? " stay" : ""));
    }
};

void BuildGameScene(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create("ActivityRoot");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->transform()->SetParent(root->transform());
    root->AddComponent<ActivityManager>();
    root->AddComponent<TestSceneActivity>()->baseCanvas = canvas;
    Journal::Add("load " + name);
}

class ActivityManagerTest : public LearningFixture {
protected:
    ActivityManagerTest() {
        Journal::Clear();
        manager->waitOnLoadEnd = 0.1f;
        for (const char* name : {"QuizGame", "MovieGame"})
            engine::SceneManager::RegisterScene(name, [name](engine::Scene) { BuildGameScene(name); });
        engine::ObjectTemplate::Register("Games/TestGame", [] {
            engine::GameObject* game = engine::GameObject::Create("TestGame");
            game->AddComponent<SelfEndingGame>();
            return game;
        });
        ActivityManager::showActivityReward = [this](bool firstEndLesson, ActivityManager::RootData at) {
            rewards.push_back({firstEndLesson, at});
            Journal::Add("reward");
        };
    }

    // Starts the active activity from the splash scene and waits for its reward.
    void PlayActiveActivity(bool isStay = false) {
        ActivityManager::Instance()->StartActivity(isStay);
        ASSERT_TRUE(Await([&] { return !rewards.empty(); }));
    }

    struct Reward {
        bool firstEndLesson;
        ActivityManager::RootData at;
    };
    std::vector<Reward> rewards;
};

TEST_F(ActivityManagerTest, WalksAnActivitysGamesThroughTheirScenes) {
    LoadPath(R"(["a0"])");
    PlayActiveActivity();
    // a2: two videos, the second in place in the open video scene, then a quiz in its own scene.
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"load MovieGame", "start VIDEO#0", "start VIDEO#1 stay",
                                                            "load QuizGame", "start QUIZ#2", "reward"}));
    EXPECT_FALSE(rewards[0].firstEndLesson);  // a1 is never completed, so lesson 0 stays open
    EXPECT_EQ(rewards[0].at, (ActivityManager::RootData{0, 0, 2, 2}));
    EXPECT_EQ(ActivityManager::Instance()->ActiveActivity(), nullptr);
    EXPECT_EQ(ActiveId(), "a3");
    EXPECT_EQ(Store().UserActivitysData(), (std::vector<std::string>{"a0", "a2"}));
}

TEST_F(ActivityManagerTest, TwoTextToSpeechGamesInARowReloadTheScene) {
    LoadPath(R"(["a0","a2"])");
    PlayActiveActivity();
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"load MovieGame", "start VIDEO#0", "start TTS#1 stay",
                                                            "load MovieGame", "start TTS#2", "reward"}));
    EXPECT_TRUE(rewards[0].firstEndLesson);
}

TEST_F(ActivityManagerTest, TheFirstGameAlwaysGoesThroughTheLoadingScreen) {
    LoadPath(R"(["a0","a2","a3"])");
    engine::SceneManager::LoadScene("QuizGame");
    ASSERT_TRUE(Await([&] { return Journal::Entries().size() >= 1; }));
    // The scene's own manager starts a4 at once; its first game still reloads the quiz scene.
    ASSERT_TRUE(Await([&] { return !rewards.empty(); }));
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"load QuizGame", "start QUIZ#0", "reward"}));
    Journal::Clear();
    rewards.clear();
    PlayActiveActivity();
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"load QuizGame", "start QUIZ#0", "reward"}));
    EXPECT_TRUE(manager->graphicLoading);
    EXPECT_EQ(ActiveId(), "");  // a5 was the level's last activity
}

TEST_F(ActivityManagerTest, ALaterGameOutsideItsSceneSwitchesWithoutTheLoadingScreen) {
    LoadPath(R"(["a0"])");
    Store().ActiveRoot(ActivityManager::RootData{0, 0, 2, 1});
    PlayActiveActivity(true);
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"load MovieGame", "start VIDEO#1", "load QuizGame",
                                                            "start QUIZ#2", "reward"}));
    EXPECT_FALSE(manager->graphicLoading);
}

TEST_F(ActivityManagerTest, HomeModeStartsNoLessonAndMovesOnThroughTheHomeCells) {
    LoadPath("[]");
    LoadingSceneManager::isHomeRedirect = [] { return true; };
    ActivityManager::nextHomeCell = [](ActivityManager&) { Journal::Add("next cell"); };
    WEXA::WexaAnalytics::TrackEndAllGames = [] { Journal::Add("timing ended"); };
    ActivityManager::Instance()->StartActivity(true);
    ActivityManager::Instance()->NextActivity(false);
    ActivityManager::nextHomeCell = nullptr;
    WEXA::WexaAnalytics::TrackEndAllGames = nullptr;
    // Without an active home cell the start loads nothing.
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"timing ended", "next cell"}));
    EXPECT_EQ(ActiveId(), "a0");  // the learning path did not move
}

} // namespace
