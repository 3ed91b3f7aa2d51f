/*
 * Tests how ActivityDataManager picks the active activity and what finishing, skipping or
 * replaying one changes. The tests load a path through the fixture, act on Store(), and then look
 * at its state, its events or the requests sent. The expected values fit two units: a0, a1 (marked
 * skip) and a2, then a3 in the first; a4, an empty lesson, then a5 in the second. Requests can
 * arrive after the call that causes them, so a test waits before it reads a save.
 */
#include "tests/learning/LearningFixture.h"
#include "backend/notifications/MonitoringEventCenter.h"

#include "speech/recognition/SttManager.h"

#include <algorithm>

namespace {

using learning_testing::LearningFixture;
using RootData = ActivityDataManager::RootData;

// One row of the table below: completed is a JSON list of finished ids, storedId the remembered
// activity, and name becomes the suffix of the test's name.
struct MappingCase {
    const char* name;
    const char* completed;
    const char* storedId;
    RootData active;  // as GetActiveIndexLearningPath answers
    bool nextLevel;
    const char* activityId;
};

// WithParamInterface adds parameters to a fixture that is already a gtest Test, so the cases can
// use LoadPath and Store().
class MappingTest : public LearningFixture, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(MappingTest, ChoosesTheActiveActivity) {
    const MappingCase& c = GetParam();
    LoadPath(c.completed, c.storedId);
    EXPECT_EQ(Store().GetActiveIndexLearningPath(), c.active);
    EXPECT_EQ(Store().IsGotoNextLevel(), c.nextLevel);
    EXPECT_EQ(ActiveId(), c.activityId);
}

// The search does not turn back for earlier gaps: with just a5 done, a0 to a4 are still open, yet
// the answer is the next level. Names from the generator must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Progress, MappingTest,
    ::testing::Values(
        MappingCase{"NewChild", "[]", "", {0, 0, 0, 0}, false, "a0"},
        // The activity after a0 is a1, marked skip: the search passes over it.
        MappingCase{"SkipsMarked", R"(["a0"])", "", {0, 0, 2, 0}, false, "a2"},
        // A stored activity at (0, 0, 0) does not count: the child goes on after a0.
        MappingCase{"StoredFirstIgnored", R"(["a0"])", "a0", {0, 0, 2, 0}, false, "a2"},
        MappingCase{"StoredWins", R"(["a0"])", "a4", {1, 0, 0, 0}, false, "a4"},
        // After a4 comes an empty lesson, passed over to a5.
        MappingCase{"PassesEmptyLesson", R"(["a0","a2","a3","a4"])", "", {1, 2, 0, 0}, false, "a5"},
        MappingCase{"PastTheLastActivity", R"(["a5"])", "", {1, -1, -1, 0}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LearningFixture, MappingRecountsTheServersCountersAndNumbersPositions) {
    LoadPath(R"(["a0","a2","a3"])");
    auto& units = *Store().UnitsInfo();
    EXPECT_EQ(units[0].lessons[0].activityComplete, 2);
    EXPECT_EQ(units[0].lessons[1].activityComplete, 1);
    EXPECT_EQ(units[0].lessonComplete, 1);  // the skipped a1 is never completed
    // Numbers run on across units from zero, with the empty lesson counted: two lessons in unit 0
    // and two in unit 1 come before this one, giving 4, and a0 to a4 come before a5, giving 5.
    // GetSequenceIndex answers one more, 6, so (0, 0, -1) gives 0.
    EXPECT_EQ(units[1].lessons[2].sequenceIndex, 4);
    EXPECT_EQ(units[1].lessons[2].activities[0].sequenceIndex, 5);
    EXPECT_EQ((units[1].lessons[2].activities[0].structure), (std::array<std::int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(Store().GetSequenceIndex(1, 2, 0), 6);
    EXPECT_EQ(Store().GetSequenceIndex(0, 0, -1), 0);
    // The level's units were asked for by range, the level's first unit and count.
    auto master = On("/api/learningpath");
    ASSERT_EQ(master.size(), 1u);
    EXPECT_EQ(master[0].Query("startIndex"), "0");
    EXPECT_EQ(master[0].Query("length"), "2");
}

TEST_F(LearningFixture, SetActiveIndexCanChooseASkippedActivityAndRefusesOutsidePositions) {
    LoadPath("[]");
    Store().SetActiveIndex(0, 0, 1);
    EXPECT_EQ(Store().ActiveRoot(), (RootData{0, 0, 1, 0}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ActivityDataManager::kActiveActivityKey), "a1");
    // The active position was first moved to (0, 0, 1), so a refusal can be told from a reset to
    // zero.
    for (RootData outside : {RootData{2, 0, 0}, RootData{0, 5, 0}, RootData{0, 0, -1}, RootData{-1, 0, 0}}) {
        Store().SetActiveIndex(outside.unitIndex, outside.lessonIndex, outside.activityIndex);
        EXPECT_EQ(Store().ActiveRoot(), (RootData{0, 0, 1, 0}));
    }
}

TEST_F(LearningFixture, FinishingTheLastActivityEndsUnitAndUnlocksTheNextLevel) {
    LoadPath(R"(["a0","a2","a3","a4"])");
    std::vector<std::vector<std::int32_t>> events;
    const auto listener = MonitoringEventCenter::OnActivityEvent.Add([&](std::int32_t level, std::int32_t u,
                                                                         std::int32_t l, std::int32_t a, bool levelEnd,
                                                                         bool unitEnd, bool lessonEnd, bool complete) {
        // The flags turn into 0 or 1, so one list holds the whole event: finishing a5 gives {0, 1,
        // 2, 0, 0, 1, 1, 1}.
        events.push_back({level, u, l, a, levelEnd, unitEnd, lessonEnd, complete});
    });
    bool firstEndUnit = false, firstEndLesson = false;
    // Read before the call, because AdvanceActivity moves on while the event names the finished
    // position.
    const RootData at = Store().GetActiveIndex();
    EXPECT_TRUE(Store().AdvanceActivity({}, false, firstEndUnit, firstEndLesson));
    // The listener refers to the local events, so it must be gone before the test returns.
    MonitoringEventCenter::OnActivityEvent.Remove(listener);
    // The unit and its lesson end with it; the level keeps an activity of its other unit.
    EXPECT_EQ(events, (std::vector<std::vector<std::int32_t>>{
                          {0, at.unitIndex, at.lessonIndex, at.activityIndex, false, true, true, true}}));
    EXPECT_TRUE(firstEndLesson);
    EXPECT_TRUE(firstEndUnit);
    ASSERT_TRUE(Store().EndedUnit());
    EXPECT_EQ(Store().EndedUnit()->_id, "u1");
    EXPECT_TRUE(Store().IsGotoNextLevel());
    EXPECT_EQ(Store().LevelIndex(), 1);
    // The load's own GET is there already: wait for the save.
    auto posted = [&] {
        auto requests = On("/api/learningpath/user");
        std::erase_if(requests, [](const auto& r) { return r.method != "POST"; });
        return requests;
    };
    // Two separate saves are expected, the progress and the child's game data, and both must be in
    // before they are indexed below.
    ASSERT_TRUE(Await([&] { return !posted().empty() && !On("/api/childgamedata").empty(); }));
    const auto saved = posted();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].formFields, (testing_support::NameValues{{"activity_id", "a5"}}));
    EXPECT_NE(On("/api/childgamedata")[0].body.find("\"levelIndex\":1"), std::string::npos);
}

// With a0 done the active activity is a2. The skip moves on to a3 in the next lesson, but a2 stays
// out of the progress and the callback is not called.
TEST_F(LearningFixture, ASkipEndsTheActivityWithoutRecordingIt) {
    LoadPath(R"(["a0"])");
    bool called = false, firstEndUnit = false, firstEndLesson = false;
    EXPECT_TRUE(Store().AdvanceActivity([&](bool) { called = true; }, true, firstEndUnit, firstEndLesson));
    EXPECT_FALSE(called);
    EXPECT_FALSE(firstEndLesson);
    EXPECT_EQ(Store().UserActivitysData(), std::vector<std::string>{"a0"});
    EXPECT_EQ(ActiveId(), "a3");
    // A request that must not come cannot be awaited, so the test settles first. The load's own
    // GET is allowed.
    Settle();
    for (const auto& request : On("/api/learningpath/user")) EXPECT_EQ(request.method, "GET");
}

TEST_F(LearningFixture, ReplayingACompletedActivitySavesAgainButCountsNothing) {
    LoadPath(R"(["a0","a2","a3"])", "a3");
    bool firstEndUnit = false, firstEndLesson = false;
    Store().ActiveRoot(RootData{0, 1, 0, 2});
    bool raised = false;
    const auto listener = MonitoringEventCenter::OnActivityEvent.Add(
        [&](std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool, bool, bool) { raised = true; });
    EXPECT_TRUE(Store().AdvanceActivity({}, false, firstEndUnit, firstEndLesson));
    MonitoringEventCenter::OnActivityEvent.Remove(listener);
    EXPECT_FALSE(raised);
    EXPECT_FALSE(firstEndLesson);
    // The load already counted a3. Counting the replay as well would give 2 here and a fourth id
    // below.
    EXPECT_EQ((*Store().UnitsInfo())[0].lessons[1].activityComplete, 1);
    EXPECT_EQ(Store().UserActivitysData().size(), 3u);
}

TEST_F(LearningFixture, OneClickModeAnswersItsFixedPosition) {
    LoadPath("[]");
    ActivityInfo activity;
    activity._id = "oc";
    Store().OneClickActivityData(activity);
    Store().IncreaseOneClickGameIndex();
    // In this mode the store answers from the one-click activity, although the loaded path has its
    // own. The 1 at the end of the position follows the single IncreaseOneClickGameIndex call.
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::ONE_CLICK;
    EXPECT_EQ(Store().GetActiveIndex(), (RootData{10000, 10000, 10000, 1}));
    EXPECT_EQ(ActiveId(), "oc");
}

TEST_F(LearningFixture, PlaygroundStoriesAdvanceAndSaveWithoutTouchingTheProgress) {
    // One story with one activity of two games: (0, 0, 1), a valid position in the normal path,
    // lies outside here, and g0 takes two AdvanceActivity calls to finish.
    storyGames = R"([{"_id":"s0","activities":[{"_id":"g0","game_data":[{"game_type":"VIDEO"},{"game_type":"QUIZ"}]}]}])";
    LoadPath(R"(["a0"])");
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::PLAYGROUND;
    Store().SetActiveIndex(0, 0, 1);  // outside the story lesson: refused
    Store().SetActiveIndex(0, 0, 0);
    EXPECT_EQ(Store().GetActiveIndex(), (RootData{0, 0, 0, 0}));
    EXPECT_EQ(ActiveId(), "g0");
    std::vector<bool> stays;
    bool unit = false, lesson = false;
    // Ends just the first game, so the answer is false. The second call ends g0 and answers true;
    // it gets an empty callback, which is why stays holds one entry.
    EXPECT_FALSE(Store().AdvanceActivity([&](bool isStay) { stays.push_back(isStay); }, false, unit, lesson));
    EXPECT_TRUE(Store().AdvanceActivity({}, false, unit, lesson));
    EXPECT_EQ(stays, std::vector<bool>{true});  // the finished video game played in the video scene
    EXPECT_EQ(Store().UserActivitysData(), std::vector<std::string>{"a0"});
    ASSERT_TRUE(Await([&] { return !On("/api/storygame/user").empty(); }));
    EXPECT_EQ(On("/api/storygame/user")[0].formFields, (testing_support::NameValues{{"activity_id", "g0"}}));
}

TEST_F(LearningFixture, AnEmptyProgressAnswerFailsTheLoad) {
    completed = "";
    // Called directly, so that the task's own result can be read: it completes, but with false,
    // and no activity becomes active.
    auto init = Store().Init(false, false);
    ASSERT_TRUE(Await([&] { return init.IsCompleted(); }));
    EXPECT_FALSE(init.Result());
    EXPECT_EQ(ActiveId(), "");
}

} // namespace

namespace {

using learning_testing::LearningFixture;

TEST_F(LearningFixture, TheSpeechFacadeIsToldTheActiveLessonGameOfItsRecordings) {
    LoadPath("[]");
    ASSERT_TRUE(SttManager::ActiveLessonGame());
    // The first call fetches the function, the second asks it for the current game. Each result is
    // checked before use, since either can be empty.
    const auto game = SttManager::ActiveLessonGame()();
    ASSERT_TRUE(game);
    const auto& units = *Store().UnitsInfo();
    // The ids are optional; value_or makes a missing one show up as "?" in the comparison instead
    // of being dereferenced.
    EXPECT_EQ(game->unit, units[0]._id.value_or("?"));
    EXPECT_EQ(game->lesson, units[0].lessons[0]._id.value_or("?"));
    EXPECT_EQ(game->activity, "a0");
    EXPECT_EQ(game->game, units[0].lessons[0].activities[0].game_data.at(0).game_id);
}

} // namespace
