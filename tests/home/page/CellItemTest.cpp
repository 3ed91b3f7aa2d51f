#include "home/newhome/CellGroupAnimateController.h"
#include "home/page/NewCellItem.h"
#include "home/scene/TabControl.h"
#include "learning/download/VideoDownloader.h"
#include "seams/school/WexaAnalytics.h"
#include "tests/home/page/HomePageFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using learning_testing::Cell;
using testing_support::Journal;

// One page of four small cells: a lesson game, an unlinked cell and two more.
// A started game reports its scene and the cell's title.
class CellItemTest : public home_testing::HomePageFixture {
protected:
    CellItemTest() {
        Journal::Clear();
        engine::SceneManager::RegisterScene("MovieGame", [](engine::Scene) {});
        ActivityDataManager::Instance()->cloudfront_streaming = "/stream/";
        WEXA::WexaAnalytics::TrackStartActivity = [](const std::string& scene, const std::string& title) {
            Journal::Add("start " + scene + " " + title);
        };
    }

    // A lesson-game cell of lesson 1 of unit 1 whose game plays the clips.
    std::string VideoCell(const std::string& id, const std::vector<std::string>& clips) const {
        std::string videos;
        for (const std::string& clip : clips)
            videos += std::string(videos.empty() ? "" : ",") + R"({"video_uri":")" + server.BaseUrl() + clip + "\"}";
        return Cell(id, R"("type":0,"title":")" + id +
                            R"(","data":{"level_index":0,"game_data":{"game_type":"VIDEO","video_data":[)" + videos +
                            "]}}");
    }
};

TEST_F(CellItemTest, ATapStartsTheCellsActivityAndAnUnlinkedCellOnlyClicks) {
    Topic("Animals", {{"g0", {VideoCell("game", {}), Cell("dim", R"("unlinked":true)"), Cell("c2"), Cell("c3")}}});
    ASSERT_TRUE(Open());
    log.Clear();
    ASSERT_TRUE(Tile("game") && Tile("dim"));
    Tap(Tile("game"));
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"start moviegame game"}));
    EXPECT_EQ(manager->CurrentScene(), SceneName::MovieGame);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Video count : 0"));
    Tap(Tile("dim"));
    EXPECT_EQ(Journal::Entries(), (std::vector<std::string>{"start moviegame game"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cellData.unlinked"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickOK", "ClickGo", "SFX_ClickOK", "Click 1"}));
}

TEST_F(CellItemTest, TheGroupsMissingVideosAreRegisteredWithTheDownloaderAndTheSpellingGameOpens) {
    // Two cells of one lesson share a clip; a saved clip and a streamed one are not asked for.
    Topic("Animals", {{"g0",
                       {VideoCell("game", {"/v/a.mp4", "/v/saved.mp4", "/stream/live.mp4"}),
                        VideoCell("more", {"/v/a.mp4", "/v/b.mp4"}), Cell("c2"), Cell("c3")}}});
    const auto folder = dataPath() / "Videos" / "L1U1Les1";
    engine::Files::CreateFolder(folder);
    ASSERT_TRUE(engine::Files::WriteText(folder / "SAVED.mp4", "saved"));
    ASSERT_TRUE(Open());
    log.Clear();
    Tap(Tile("game"));

    const auto& registered = VideoDownloader::Instance()->videosLink;
    ASSERT_TRUE(registered.has_value());
    ASSERT_EQ(registered->size(), 1u);
    const auto& [key, files] = *registered->begin();
    EXPECT_EQ(key, (VideoDownloader::LessonKey{0, 0, 0, -1}));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], (VideoFile{server.BaseUrl() + "/v/a.mp4", "A", folder.string()}));
    EXPECT_EQ(files[1].name, "B");
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_ClickOK", "ClickGo"}));
    ASSERT_TRUE(Await([] { return ActiveScene() == "PhonicSpelling"; }));
}

// A director cell shows on the shortcut tile of the newer home page, titled by its name, and
// its tap goes to its destination: the playroom here. The cells beside it keep the plain tile.
TEST_F(CellItemTest, ADirectorCellShowsOnAShortcutTileThatOpensItsDestination) {
    engine::SceneManager::RegisterScene("ZereZore3V", [](engine::Scene) {});
    // The playroom's tour was seen: its entry opens the room.
    engine::PlayerPrefs::SetString(TabControl::kPlayroomTutorialKey, "true");
    Topic("Animals",
          {{"g0",
            {Cell("dir", R"("type":4,"title":"Playroom","data":{"name":"Playroom","type":1,"color_code":"#E8A030"})"),
             Cell("c1"), Cell("c2"), Cell("c3")}}});
    ASSERT_TRUE(Open());
    auto* shortcut = dynamic_cast<NewCellItem*>(Tile("dir"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->title->text(), "Playroom");
    EXPECT_EQ(dynamic_cast<NewCellItem*>(Tile("c1")), nullptr);
    log.Clear();
    Tap(shortcut);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Cell Type [Director]"));
    EXPECT_TRUE(Journal::Entries().empty());
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }));
}

// Tiles join the scene's group animation, which plays them in and then lets
// later tiles show at once.
TEST_F(CellItemTest, TilesPlayInWithTheGroupAnimation) {
    Topic("Animals", {{"g0", {Cell("c0"), Cell("c1"), Cell("c2"), Cell("c3")}}});
    ASSERT_TRUE(Open());
    auto* group = engine::Object::FindObjectOfType<CellGroupAnimateController>();
    EXPECT_EQ(group->cellAnimatorList().size(), 4u);
    EXPECT_EQ(group->currentPlaying, 4 + 1);  // and the next-group button
    EXPECT_TRUE(group->IsShowAll());
}

} // namespace
