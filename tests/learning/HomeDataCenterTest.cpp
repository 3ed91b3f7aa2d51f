#include "tests/learning/HomeFixture.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using learning_testing::Cell;
using learning_testing::GroupSpec;
using learning_testing::HomeFixture;

// An activity cell whose games play in VIDEO, QUIZ and VIDEO scenes; its
// videos belong to the lesson (0, 1, 2).
const std::string kActivityCell = Cell("act", R"("type":1,"data":{"level_index":0,"unit_index":1,"lesson_index":2,
    "activity_info":{"game_data":[{"game_type":"VIDEO","video_data":[{"video_uri":"a.mp4"},{"video_uri":""}]},
    {"game_type":"QUIZ"},{"game_type":"VIDEO","video_data":[{"video_uri":"b.mp4"}]}]}})");

// Two topics: "Animals" with a group of four cells and a quiz group, and
// "Colours" with three groups.
class HomeDataCenterTest : public HomeFixture {
protected:
    HomeDataCenterTest() {
        Topic("Animals", {{"g0", {kActivityCell, Cell("c1"), Cell("c2"),
                                  Cell("c3", R"("type":0,"data":{"level_index":5,"game_data":{"video_data":[{"video_uri":"a.mp4"}]}})")}},
                          {"q0", {Cell("q")}, true}});
        Topic("Colours", {{"g2", {Cell("r")}}, {"g3", {Cell("s")}}, {"g4", {Cell("t")}}});
    }
};

TEST_F(HomeDataCenterTest, LoadsLevelsTopicsThenTheStoredGroupAndKeepsItUntilForced) {
    ASSERT_TRUE(Load());
    ASSERT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(At(0).path, "/api/learningpath/level");
    EXPECT_EQ(At(1).path, "/api/homepage/topic");
    EXPECT_FALSE(At(1).Query("school"));
    EXPECT_EQ(At(2).path, "/api/homepage/homegroupdata");
    EXPECT_EQ(At(2).Query("id"), "g0");
    for (std::size_t i : {1u, 2u}) EXPECT_EQ(At(i).Header("Authorization"), "parent-tok");

    ASSERT_EQ(Home().Cells().size(), 4u);
    EXPECT_EQ(Home().Cells()[1]._id, "c1");
    ASSERT_TRUE(Home().TopicData());
    EXPECT_EQ(Home().TopicData()->title, "Animals");
    // The flat group list holds the topics' own groups.
    ASSERT_EQ(Home().GroupList().size(), 5u);
    EXPECT_EQ(Home().GroupList()[3], &(*Home().TopicList())[1].group_datas[1]);
    EXPECT_EQ(Home().GetGroupIndexById("g3"), 3);
    EXPECT_EQ(Home().GetGroupIndexById("nope"), -1);
    EXPECT_FALSE(Home().isOutOfRangeGroup());
    // An address keeps the lesson of the first cell that used it; empty ones are left out.
    ASSERT_EQ(Home().uriWithIndex.size(), 2u);
    EXPECT_EQ(Home().uriWithIndex.at("a.mp4"), (std::array{0, 1, 2}));

    ASSERT_TRUE(Load());
    EXPECT_EQ(server.RequestCount(), 3u);
    Progress().home_group_index = 4;
    ASSERT_TRUE(Load(true));
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(At(3).Query("id"), "g4");
    EXPECT_EQ(Home().TopicData()->title, "Colours");
    EXPECT_TRUE(Home().isOutOfRangeGroup());
}

TEST_F(HomeDataCenterTest, ASchoolAccountInTheMainAppAsksForTheSchoolsTopics) {
    LocalDataPlayer::ChangeMode(true);
    ASSERT_TRUE(Load());
    EXPECT_EQ(On("/api/homepage/topic").at(0).Query("school"), "wexa");
}

TEST_F(HomeDataCenterTest, PercentagesOfGroupsTopicsAndTheCurrentTopic) {
    Progress().played_home_cell_datas = {"c1", "q"};
    ASSERT_TRUE(Load());
    const auto& groups = Home().GroupList();
    EXPECT_FLOAT_EQ(groups[0]->percentComplete, 25.0f);
    EXPECT_TRUE(groups[0]->cell_datas[1].played);
    EXPECT_FALSE(groups[0]->cell_datas[0].played);
    // The current group's cells, which the home page shows, carry the same marks.
    ASSERT_EQ(Home().Cells().size(), 4u);
    EXPECT_TRUE(Home().Cells()[1].played);
    EXPECT_FALSE(Home().Cells()[0].played);
    EXPECT_FLOAT_EQ(groups[1]->percentComplete, 100.0f);
    // The topic counts only its non-quiz group; the topic progress counts both.
    EXPECT_FLOAT_EQ((*Home().TopicList())[0].percentComplete, 25.0f);
    EXPECT_FLOAT_EQ(Home().progressTopicPercent(), 62.5f);
    EXPECT_FALSE(Home().topicPassStandard());
    EXPECT_FALSE(Home().CanNextGroup());
}

TEST_F(HomeDataCenterTest, TheStoredGroupIndexFindsItsTopicOrIsResetWhenOutOfRange) {
    struct Case {
        int stored;
        int topic;
        const char* group;
    };
    for (const Case& c : {Case{1, 0, "q0"}, Case{2, 1, "g2"}, Case{4, 1, "g4"}}) {
        Progress().home_group_index = c.stored;
        ASSERT_TRUE(Load(true));
        EXPECT_EQ(Home().FindCurrentTopicIndex(), c.topic) << c.stored;
        EXPECT_EQ(On("/api/homepage/homegroupdata").back().Query("id"), c.group) << c.stored;
    }
    EXPECT_TRUE(On("/api/childgamedata").empty());

    Progress().home_group_index = 5;
    ASSERT_TRUE(Load(true));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find TopicData"));
    EXPECT_EQ(Progress().home_group_index, 0);
    EXPECT_EQ(On("/api/homepage/homegroupdata").back().Query("id"), "g0");
    ASSERT_TRUE(Await([&] { return !On("/api/childgamedata").empty(); }));
    const auto sent = On("/api/childgamedata");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), "child-tok");
    EXPECT_EQ(engine::JsonUtility::Parse(sent[0].body)->at("home_group_index"), 0);
}

TEST_F(HomeDataCenterTest, PlayedCellsAreStoredAndSentOnceEach) {
    ASSERT_TRUE(Load());
    HomeDataCenter::AddPlayedCellData("c1");
    HomeDataCenter::AddPlayedCellData("c1");
    HomeDataCenter::AddPlayedCellData("");
    ASSERT_TRUE(AwaitRequests(4));
    Settle();
    const auto sent = On("/api/childgamedata");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(engine::JsonUtility::Parse(sent[0].body)->at("played_home_cell_datas"), engine::JsonValue::array({"c1"}));
    EXPECT_TRUE(Home().IsPlayedCellData("c1"));
    // Stored on the device too: a new launch reads it back.
    Relaunch();
    EXPECT_EQ(LocalDataPlayer::ChildrenGameData()->played_home_cell_datas, std::vector<std::string>{"c1"});
}

TEST_F(HomeDataCenterTest, NextCellSkipsPlayedAndUnlinkedCellsAndWrapsOnlyPastTheStart) {
    groups["g0"] = R"({"_id":"g0","cell_datas":[{"_id":"a"},{"_id":"b","unlinked":true},{"_id":"c"},{"_id":"d"}]})";
    ASSERT_TRUE(Load());
    struct Case {
        std::vector<std::string> played;
        int active;
        int next;
    };
    for (const Case& c : {
             Case{{}, 0, 2},              // b is unlinked
             Case{{"c", "d"}, 0, -1},     // nothing after 0, and no wrap from the start
             Case{{"c", "d"}, 2, 0},      // wraps to a
             Case{{"a", "d"}, 2, -1},     // b unlinked, c is the active cell itself
             Case{{}, 3, 0},
             Case{{}, 9, 0},              // an index past the cells still wraps
         }) {
        Progress().played_home_cell_datas = c.played;
        Home().ActiveCellIndex(c.active);
        EXPECT_EQ(Home().CanNextCellAvailableIndex(), c.next) << "active " << c.active;
    }
    EXPECT_FALSE(Home().GetActiveCellData());
}

TEST_F(HomeDataCenterTest, AnActivityCellAdvancesGameByGameAndRestartsWhenSelected) {
    ASSERT_TRUE(Load());
    Home().ActiveCellIndex(0);
    std::vector<bool> stays;
    auto advance = [&] { return Home().AdvaceActivity([&](bool isStay) { stays.push_back(isStay); }); };
    EXPECT_FALSE(advance());
    EXPECT_FALSE(advance());
    EXPECT_TRUE(advance());
    EXPECT_EQ(stays, (std::vector<bool>{false, true}));  // QUIZ opens its scene, the last VIDEO stays
    EXPECT_EQ(Home().GetActiveCellData()->run_index, 2);

    Home().ActiveCellIndex(0);
    EXPECT_EQ(Home().GetActiveCellData()->run_index, 0);
    Home().ActiveCellIndex(1);  // not an activity: nothing further to play
    EXPECT_TRUE(advance());
    EXPECT_EQ(stays.size(), 2u);
}

TEST_F(HomeDataCenterTest, RedirectNeedsTheHomePageAndTheLearningPathAndEndsWithTheObject) {
    using Mode = ActivityDataManager::UnitInfoType;
    Home();
    ASSERT_TRUE(LoadingSceneManager::isHomeRedirect);
    struct Case {
        bool active;
        Mode mode;
        bool redirect;
    };
    for (const Case& c : {Case{true, Mode::LEARNING_PATH, true}, Case{false, Mode::LEARNING_PATH, false},
                          Case{true, Mode::PLAYGROUND, false}, Case{true, Mode::ONE_CLICK, false}}) {
        Home().IsActive(c.active);
        PlayerDataManager::Instance()->unitInfoType = c.mode;
        EXPECT_EQ(LoadingSceneManager::isHomeRedirect(), c.redirect);
    }
    Home().IsActive(true);
    PlayerDataManager::Instance()->unitInfoType = Mode::LEARNING_PATH;
    Home().ForceDestroy();
    Step();
    EXPECT_FALSE(HomeDataCenter::IsLive());
    EXPECT_FALSE(LoadingSceneManager::isHomeRedirect);
}

// The next group is chosen with the child on a group and with some cells played.
class NextGroupTest : public HomeDataCenterTest {
protected:
    // The server's answers to earlier stores come in first, so they do not overwrite this state.
    void StandOn(int group, std::vector<std::string> played) {
        Settle();
        Progress().home_group_index = group;
        Progress().played_home_cell_datas = std::move(played);
        ASSERT_TRUE(Load(true));
    }
    bool AwaitSent(std::size_t count) {
        return Await([&] { return On("/api/childgamedata").size() == count; });
    }
};

TEST_F(NextGroupTest, APassedTopicMovesToTheNextTopicsFirstGroup) {
    StandOn(1, {"act", "c1", "c2", "q"});  // Animals: 75 and 100
    ASSERT_TRUE(Home().CanNextGroup());
    Home().NextGroup();
    EXPECT_EQ(Progress().home_group_index, 2);
    EXPECT_TRUE(AwaitSent(1));
}

TEST_F(NextGroupTest, AnUnpassedTopicDrawsOnlyGroupsBelowThePassMark) {
    StandOn(2, {"s"});  // Colours: g3 passed, the current g2 and g4 not
    for (int seed = 0; seed < 40; ++seed) {
        Progress().home_group_index = 2;
        engine::Random::InitState(seed);
        Home().NextGroup();
        EXPECT_NE(Progress().home_group_index, 3) << seed;
    }
}

TEST_F(NextGroupTest, KeepsTheCurrentGroupWhenNoOtherQualifies) {
    // Only the current group is below the pass mark: it is taken once drawn often enough.
    StandOn(2, {"s", "t"});
    Home().NextGroup();
    EXPECT_EQ(Progress().home_group_index, 2);
    // The last group with its whole topic passed: nothing qualifies, and the draw still ends.
    StandOn(4, {"r", "s", "t"});
    EXPECT_TRUE(Home().topicPassStandard());
    EXPECT_TRUE(Home().isOutOfRangeGroup());
    Home().NextGroup();
    EXPECT_EQ(Progress().home_group_index, 4);
}

TEST_F(NextGroupTest, AQuizGroupWaitsForItsTopicToPass) {
    struct Case {
        std::vector<std::string> played;
        int next;
    };
    // Animals below the pass mark: the unplayed quiz is refused, so the current g0 stays.
    // At 75 the quiz is open, and g0 itself has passed.
    for (const Case& c : {Case{{}, 0}, Case{{"act", "c1", "c2"}, 1}}) {
        StandOn(0, c.played);
        for (int seed = 0; seed < 20; ++seed) {
            Progress().home_group_index = 0;
            engine::Random::InitState(seed);
            Home().NextGroup();
            EXPECT_EQ(Progress().home_group_index, c.next) << seed;
        }
    }
}

TEST_F(HomeFixture, LevelsFollowTheMappingAndTheFirstTopicBelowThePassMarkIsCurrent) {
    levels = R"([{"name":"L1","length":3},{"name":"L2","length":2}])";
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) Topic(name, {{std::string("g") + name, {Cell(name)}}});
    Progress().played_home_cell_datas = {"E"};
    ASSERT_TRUE(Load());
    std::vector<int> numbers;
    for (const HomeTopicData& topic : *Home().TopicList()) numbers.push_back(topic.level);
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 1, 2, 2, 3}));
    const auto& all = Home().AllLevels();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_FLOAT_EQ(all[1].percent, 50.0f);
    EXPECT_EQ(Home().CurrentLevel(), 1);
    EXPECT_EQ(Home().CurrentTopicIndex(), 0);

    // Finishing the first topic moves the current topic on and raises the advance once.
    int advances = 0;
    Home().OnAdvanceProgress.Add([&] { ++advances; });
    HomeDataCenter::AddPlayedCellData("A");
    Home().CalculatePercentComplete(-1);
    EXPECT_EQ(Home().CurrentTopicIndex(), 1);
    EXPECT_TRUE(Home().IsNextTopic());
    EXPECT_EQ(advances, 1);
    Home().UpdateTopic();
    Home().CalculatePercentComplete(-1);
    EXPECT_EQ(advances, 1);
    // The level list keeps the percentages of its first build.
    EXPECT_FLOAT_EQ(Home().AllLevels()[0].percent, 0.0f);
}

TEST_F(HomeFixture, AnEmptyTopicListStopsWithoutCallingBack) {
    EXPECT_TRUE(LoadStops([&] { return log.Contains(engine::LogType::Error, "TopicList empty data"); }));
    EXPECT_TRUE(On("/api/homepage/homegroupdata").empty());
}

TEST_F(HomeFixture, TopicsWithoutGroupsShowTheEmptyDataDialogAndStop) {
    Topic("Lonely", {});
    Progress().home_group_index = 3;
    EXPECT_TRUE(LoadStops(DialogShown));
    EXPECT_EQ(DialogText(), "!!Empty Data [Lonely]\nPls, Fix on Web Tools");
    EXPECT_TRUE(On("/api/homepage/homegroupdata").empty());
    EXPECT_TRUE(On("/api/childgamedata").empty());
}

TEST_F(HomeFixture, AGroupWithoutCellsShowsTheEmptyDataDialogAndStops) {
    Topic("Animals", {{"g0", {}}});
    EXPECT_TRUE(LoadStops(DialogShown));
    EXPECT_EQ(DialogText(), "!!Empty Data [Group g0]\nPls, Fix on Web Tools");
    EXPECT_TRUE(Home().Cells().empty());
}

TEST_F(HomeFixture, AGroupWithoutIdIsReportedOncePerTopicAndLoadingGoesOn) {
    topics = R"({"_id":"t","title":"Broken","group_datas":[{"_id":"g0","cell_datas":[{"_id":"c"}]},null,{"title":"x"}]})";
    groups["g0"] = R"({"_id":"g0","cell_datas":[{"_id":"c"}]})";
    ASSERT_TRUE(Load());
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "group_data null \nFix on Web Tools 'Broken'");
    EXPECT_EQ(Home().GroupList().size(), 3u);  // the faulty groups are listed all the same
}

TEST_F(HomeFixture, CellsOfUnknownFormatOrBadColourAreLoggedAndSkipped) {
    Topic("Animals", {{"g0", {Cell("ok"), Cell("wide", R"("format":7)"),
                              Cell("dir", R"("type":4,"data":{"type":3,"color_code":"green"})"),
                              Cell("dir2", R"("type":4,"data":{"type":3,"color_code":"#45E366"})")}}});
    ASSERT_TRUE(Load());
    std::vector<std::string> ids;
    for (const HomeCellData& cell : Home().Cells()) ids.push_back(cell._id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ok", "dir2"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HomeCellData wide skipped: unknown format 7"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HomeCellData dir skipped: bad color_code 'green'"));
}

} // namespace
