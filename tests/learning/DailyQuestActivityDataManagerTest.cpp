/*
 * Tests the daily quests a child gets from the dashboard: loading them, moving the active
 * position, walking through an activity's games and recording a quest. The fixture prepares the
 * server's answer, and a test loads it and waits for the callback before using the quests. Some
 * tests go through the shared activity store, which forwards to the quests once the player's unit
 * type is set to a quest mode.
 */
#include "learning/DailyQuestActivityDataManager.h"
#include "tests/learning/LearningFixture.h"

namespace {

using learning_testing::LearningFixture;

class DailyQuestTest : public LearningFixture {
protected:
    // The three quests cover different shapes: one activity with three games, no activities at
    // all, and two activities of which the second holds a video. The index checks below depend on
    // these counts.
    DailyQuestTest() {
        dashboard = R"({"daily_quests":[
            {"_id":"q1","activities":[{"_id":"d0","game_data":[{"game_type":"QUIZ"},{"game_type":"VIDEO"},
                                                                 {"game_type":"QUIZ"}]}]},
            {"_id":"q2","activities":[]},
            {"_id":"q3","activities":[{"_id":"d1"},{"_id":"d2","game_data":[{"game_type":"VIDEO",
                                                  "video_data":[{"video_uri":"http://host/q/clip-1.mp4"}]}]}]}]})";
    }

    void LoadDashboard() {
        bool loaded = false;
        Quests().Init([&] { loaded = true; }, false);
        ASSERT_TRUE(Await([&] { return loaded; }));
    }

    static DailyQuestActivityDataManager& Quests() { return *DailyQuestActivityDataManager::Instance(); }
};

TEST_F(DailyQuestTest, LoadsTheDashboardForTheChildWithEncodedQuery) {
    EXPECT_FALSE(Quests().GetActivityInfo());
    LoadDashboard();
    auto requests = On("/api/dashboard");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Query("language"), "EN");
    // The id contains a space and an ampersand. Left unencoded, the ampersand would end the
    // parameter and the server would see a shorter id.
    EXPECT_EQ(requests[0].Query("child_id"), "kid 1&x");
    ASSERT_TRUE(Quests().GetActivityInfo());
    EXPECT_EQ(Quests().GetActivityInfo()->Id(), "d0");
    // The quests' videos are indexed with the dashboard, for the download into the quest's folder.
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::DAILY_QUEST;
    const auto links = Store().GetAvaliableVideoLinks(-1, 2, 1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].uri, "http://host/q/clip-1.mp4");
    EXPECT_EQ(links[0].folder, DailyQuestActivityDataManager::GetVideoSavePath(2, 1));
}

TEST_F(DailyQuestTest, SetActiveIndexKeepsInsideTheQuests) {
    LoadDashboard();
    struct Case {
        int quest, activity;
        bool accessible;
    };
    // The valid position comes first, so a refused one that still moved the index would show after
    // the loop. Quest 1 has no activities, 3 and -1 lie outside the list, and quest 0 has no
    // second activity.
    for (Case c : {Case{2, 1, true}, Case{1, 0, false}, Case{3, 0, false}, Case{-1, 0, false}, Case{0, 1, false}}) {
        EXPECT_EQ(Quests().isCanAccess(c.quest, c.activity), c.accessible) << c.quest << "," << c.activity;
        Quests().SetActiveIndex(c.quest, c.activity);
    }
    EXPECT_EQ(Quests().GetActivityIndex(), (ActivityDataManager::RootData{-1, 2, 1, 0}));
    EXPECT_EQ(Quests().GetActivityInfo()->Id(), "d2");
    EXPECT_EQ(Quests().GetGameType(), SceneName::MovieGame);
}

TEST_F(DailyQuestTest, AdvanceWalksTheGamesAndTheStoreForwardsInQuestModes) {
    LoadDashboard();
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::LIVE_CLASS;
    EXPECT_EQ(ActiveId(), "d0");
    std::vector<bool> stays;
    bool unit = false, lesson = false;
    auto note = [&](bool isStay) { stays.push_back(isStay); };
    // The first activity holds quiz, video, quiz. Two advances move to the video and then to the
    // last quiz; the third finds no further game, returns true and does not call back, so just two
    // values are noted.
    EXPECT_FALSE(Store().AdvanceActivity(note, false, unit, lesson));
    EXPECT_FALSE(Store().AdvanceActivity(note, false, unit, lesson));
    EXPECT_TRUE(Store().AdvanceActivity(note, false, unit, lesson));
    // The scene of the game now current: the video game, then the quiz.
    EXPECT_EQ(stays, (std::vector<bool>{true, false}));
}

TEST_F(DailyQuestTest, SaveRecordsTheActiveQuestsOwnId) {
    LoadDashboard();
    // The active activity is "d1", but the record has to carry the id of the quest that contains
    // it, "q3".
    Quests().SetActiveIndex(2, 0);
    bool saved = false;
    Quests().Save([&] { saved = true; });
    ASSERT_TRUE(Await([&] { return saved; }));
    auto records = On("/api/quest/record");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].formFields, (testing_support::NameValues{{"child_id", "kid 1&x"}, {"quest_id", "q3"}}));
}

TEST_F(DailyQuestTest, AnEmptyAnswerLeavesTheListUnloaded) {
    dashboard.clear();
    bool loaded = false;
    Quests().Init([&] { loaded = true; }, true);
    // The callback is not expected, so there is nothing to wait for; settling gives a wrong call
    // the time to happen.
    Settle();
    EXPECT_FALSE(loaded);
}

} // namespace
