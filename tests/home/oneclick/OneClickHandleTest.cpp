/*
 * Follows a one-click activity from the tap to its end: parsing, clearing the old videos,
 * downloading the first game's clips, opening the game and advancing through the rest. The
 * activity comes as JSON and ends up in the activity store, from which AdvanceActivity reads its
 * place. The waiting screen appears only if there is something to download. All one-click
 * activities share one video folder, so the tests watch closely when it is emptied.
 */
#include "home/oneclick/OneClickHandle.h"
#include "learning/download/UIWaitLoadVideo.h"
#include "tests/learning/LearningFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace {

using Mode = ActivityDataManager::UnitInfoType;

class OneClickHandleTest : public learning_testing::LearningFixture {
protected:
    OneClickHandleTest() {
        for (const char* name : {"QuizGame", "MovieGame"}) engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        // A URL containing this path is treated as streamed and gets no download. In the activity
        // below that applies to live.mp4.
        Store().cloudfront_streaming = "/stream/";
    }

    // The server answers every file with "{}".
    // An activity whose first game is a quiz with two clips (one repeated) and a
    // streamed one, followed by a video game and another quiz.
    std::string Activity() const {
        const std::string base = server.BaseUrl();
        // Only the first activity in the array is used; the second is there to show that it is
        // passed over.
        return R"([{"_id":"oc1","title":"Fun time","icon":"","game_data":[
            {"game_type":"QUIZ","video_data":[{"video_uri":")" + base + R"(/v/one.mp4"},
                                              {"video_uri":")" + base + R"(/v/one.mp4"},
                                              {"video_uri":")" + base + R"(/v/two.mp4"},
                                              {"video_uri":")" + base + R"(/stream/live.mp4"}]},
            {"game_type":"VIDEO"},{"game_type":"QUIZ"}]},{"_id":"ignored"}])";
    }
};

TEST_F(OneClickHandleTest, ATapDownloadsTheFirstGamesVideosBehindTheWaitingScreenAndOpensTheGame) {
    const auto folder = dataPath() / "Videos" / "L1U10001Les10001";
    engine::Files::CreateFolder(folder);
    ASSERT_TRUE(engine::Files::WriteText(folder / "old.mp4", "previous activity"));
    auto* handle = engine::GameObject::Create("OneClick")->AddComponent<OneClickHandle>();
    handle->debugData = Activity();
    handle->OnClick();

    EXPECT_EQ(PlayerDataManager::Instance()->unitInfoType, Mode::ONE_CLICK);
    ASSERT_TRUE(Await([] { return UIWaitLoadVideo::Instance()->checkShowLoading; }));
    // The folder has been emptied by the time the waiting screen shows, so a clip from an earlier
    // activity cannot remain among the new ones.
    EXPECT_FALSE(engine::Files::FileExists(folder / "old.mp4"));
    ASSERT_TRUE(Await([&] { return LoadingSceneManager::Instance()->CurrentScene() == SceneName::QuizGame; }));
    EXPECT_FALSE(UIWaitLoadVideo::Instance()->checkShowLoading);
    // Files are saved under the clip's name in capitals, so /v/one.mp4 becomes ONE.mp4. The clip
    // listed twice ends up as one file.
    EXPECT_EQ(engine::Files::ReadText(folder / "ONE.mp4"), "{}");
    EXPECT_EQ(engine::Files::ReadText(folder / "TWO.mp4"), "{}");
    EXPECT_FALSE(engine::Files::FileExists(folder / "LIVE.mp4"));
    EXPECT_EQ(Store().GetActivityInfo()->Id(), "oc1");

    // Game 2 plays in the video-lesson scene, game 3 elsewhere; after it the activity is over.
    std::vector<bool> stays;
    // The callback reports whether the next game stays in the video-lesson scene. The third call
    // finds no further game, returns true and reports nothing, so there are two entries for three
    // calls and the game index stays at 2, the last of three games.
    auto record = [&](bool isStay) { stays.push_back(isStay); };
    EXPECT_FALSE(OneClickHandle::AdvanceActivity(record));
    EXPECT_FALSE(OneClickHandle::AdvanceActivity(record));
    EXPECT_TRUE(OneClickHandle::AdvanceActivity(record));
    EXPECT_EQ(stays, (std::vector<bool>{true, false}));
    EXPECT_EQ(Store().GetActiveIndex().gameIndex, 2);
}

TEST_F(OneClickHandleTest, AFirstGameWithoutDownloadableVideosOpensAtOnce) {
    auto* handle = engine::GameObject::Create("OneClick")->AddComponent<OneClickHandle>();
    // The only clip is a streamed one, so there is nothing to fetch. The game's scene is current
    // as soon as the call returns, with no waiting in between.
    handle->ProcessJson(R"([{"_id":"oc2","game_data":[{"game_type":"QUIZ","video_data":[{"video_uri":"x/stream/a.mp4"}]}]}])");
    EXPECT_FALSE(UIWaitLoadVideo::IsLive());
    EXPECT_EQ(LoadingSceneManager::Instance()->CurrentScene(), SceneName::QuizGame);
}

TEST_F(OneClickHandleTest, TheFolderIsKeptWhileADownloadWritesIntoIt) {
    const auto folder = dataPath() / "Videos" / "L1U10001Les10001";
    const std::int32_t index = ActivityDataManager::kOneClickIndex;
    // Registers a download into the shared folder that is still unfinished when OneClick is called
    // below. This is what keeps the folder from being emptied as in the first test.
    ActivityDataDownloader::Instance()->RegisterDownload(Mode::ONE_CLICK, 0, index, index, index,
                                                         {{server.BaseUrl() + "/v/a.mp4", "A", folder.string()}}, 1);
    engine::Files::CreateFolder(folder);
    ASSERT_TRUE(engine::Files::WriteText(folder / "B.mp4", "saved before"));
    // The clip b.mp4 maps to B.mp4, which is already on disk. Since the folder is kept, nothing
    // has to be fetched and the waiting screen stays hidden.
    UIWaitLoadVideo::Instance()->OneClick({server.BaseUrl() + "/v/b.mp4"}, [] {});
    EXPECT_TRUE(engine::Files::FileExists(folder / "B.mp4"));
    EXPECT_FALSE(UIWaitLoadVideo::Instance()->checkShowLoading);
}

} // namespace
