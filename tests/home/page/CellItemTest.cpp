#include "tests/home/page/HomePageFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

namespace {

using learning_testing::Cell;
using testing_support::Journal;

// One page of four small cells: a lesson game, an unlinked cell and two more.
class CellItemTest : public home_testing::HomePageFixture {
protected:
    CellItemTest() {
        Journal::Clear();
        Topic("Animals", {{"g0",
                           {Cell("game", R"("type":0,"data":{"level_index":0,"game_data":{"game_type":"VIDEO"}})"),
                            Cell("dim", R"("unlinked":true)"), Cell("c2"), Cell("c3")}}});
        ActivityManager::startHomeCell = [](ActivityManager&, bool isStay) {
            Journal::Add(std::string("start ") + HomeDataCenter::Instance()->GetActiveCellData()->_id +
                         (isStay ? " stay" : ""));
        };
    }
};

TEST_F(CellItemTest, ATapStartsTheCellsActivityAndAnUnlinkedCellOnlyClicks) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tile("game") && Tile("dim"));
    Tap(Tile("game"));
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"start game"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Video count : 0"));
    Tap(Tile("dim"));
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"start game"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cellData.unlinked"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickOK", "ClickGo", "SFX_ClickOK", "Click 1"}));
}

TEST_F(CellItemTest, MissingVideosAreRegisteredOnceAndTheSpellingGameOpens) {
    const HomeVideoLinks missing{{{0, 0, 0, -1}, {{"http://cdn/a.mp4", "a", "/videos/L1U1Les1"}}}};
    std::vector<std::vector<HomeCellData>> asked;
    int registered = 0;
    bool downloading = false;
    HomePageHooks::missingVideos = [&](const std::vector<HomeCellData>& cells) {
        asked.push_back(cells);
        return missing;
    };
    HomePageHooks::isAnyVideoDownloading = [&](const HomeVideoLinks& videos) {
        EXPECT_EQ(videos.size(), 1u);
        return downloading;
    };
    HomePageHooks::registerVideoList = [&](const HomeVideoLinks& videos) {
        EXPECT_EQ(videos.at(0).second.at(0).address, "http://cdn/a.mp4");
        ++registered;
        downloading = true;
    };
    ASSERT_TRUE(Open());
    Tap(Tile("game"));
    // A second tap while the lesson downloads does nothing.
    Tile("c2")->OnClick();
    EXPECT_EQ(registered, 1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].size(), 4u);  // the whole group is asked for
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickOK", "ClickGo", "SFX_ClickOK"}));
    EXPECT_EQ(Home().GetActiveCellData()->_id, "c2");
    ASSERT_TRUE(Await([] { return ActiveScene() == "PhonicSpelling"; }));
}

} // namespace

namespace {

class TileShowTest : public CellItemTest, public ::testing::WithParamInterface<bool> {};

// Tiles join the group animation; they play their show clip at once unless
// the group is playing in, and report its end.
TEST_P(TileShowTest, TilesShowAtOnceUnlessTheGroupIsPlayingIn) {
    const bool playingIn = GetParam();
    int registered = 0;
    int shown = 0;
    HomePageHooks::registerAnimator = [&](engine::Animator* animator) { registered += animator ? 1 : 0; };
    HomePageHooks::isPlayingIn = [playingIn] { return playingIn; };
    HomePageHooks::showDone = [&] { ++shown; };
    ASSERT_TRUE(Open());
    Step(30);
    EXPECT_EQ(registered, 4);
    EXPECT_EQ(shown, playingIn ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(GroupPlayingIn, TileShowTest, ::testing::Bool());

} // namespace
