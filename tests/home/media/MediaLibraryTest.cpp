/*
 * Drives the video library from the built scene through to the media player and the analytics
 * bodies that reach the loopback server. A test fills the served list with Videos, Open builds the
 * scene and waits for its rows, and Frames and Describe act on the grid. The description bubble is
 * a sibling of the rows, so its place is checked by sibling index. The home cell test prepares the
 * home state and builds the scene itself, because Open waits for a grid that never appears there.
 */
#include "home/media/FrameComponent.h"
#include "home/media/ListCanvasController.h"
#include "home/media/MediaCollectionItem.h"
#include "home/media/MediaScene.h"
#include "seams/school/WexaAnalytics.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"
#include "tests/support/TestFiles.h"

#include "learning/HomeDataCenter.h"
#include "learning/video/VideoCanvasController.h"

#include "backend/startup/VidplayContoller.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonValue.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The library against the loopback server: the category "c1" with the
// videos set by a test (covers under /img/, clips under /v/), the single
// video "v9" of a home cell, the shared video player, the back button and
// the scene built as the app builds it.
class MediaLibraryTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    MediaLibraryTest() {
        // The clip and the cover are made once and copied into the handlers, so every picture
        // address gets the same image and every video address the same clip.
        const std::string clip = *engine::Files::ReadText(testing_support::TinyVideo());
        const auto png = engine::Texture2D(4, 2).EncodeToPNG();
        const std::string cover(png.begin(), png.end());
        server.On("GET", "/api/game/category", testing_support::Reply(200, R"([{"category_id":"c1","category":"Songs"}])"));
        // One route gives two shapes: a request with game_type VIDEO gets a single video object,
        // any other gets the list. The list is read from videos at each request, so a test can
        // change it after the scene is built.
        server.On("GET", "/api/game", [this](const testing_support::RecordedRequest& request) {
            if (request.Query("game_type") == "VIDEO")
                return testing_support::Reply(200, Video("v9", "Cell song"));
            return testing_support::Reply(200, R"({"videos":[)" + videos + "]}");
        });
        server.OnRegex("GET", "/img/.+", [cover](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, cover).WithHeader("Content-Type", "image/png");
        });
        server.OnRegex("GET", "/v/.+", [clip](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, clip).WithHeader("Content-Type", "video/mp4");
        });
        AnswerTheRest();
        Net();
        // The player and the back button are made here, ahead of the scene, because the tests
        // reach both through their Instance.
        engine::GameObject* video = engine::GameObject::Create("Vidplay");
        video->AddComponent<engine::PlaylistMediaPlayer>();
        video->AddComponent<VidplayContoller>();
        engine::GameObject* back = QuorUI::MakeRect("Back", nullptr, {80, 80})->gameObject();
        back->AddComponent<engine::Image>();
        back->AddComponent<engine::Button>();
        back->AddComponent<UniversalBack>();
        LocalDataPlayer::UserData(std::make_shared<UserData>());
    }

    // Builds one video object by joining text without escaping, so ids and titles must hold no
    // quotes or backslashes. Without a cover img_uri is an empty string, not a missing field.
    std::string Video(const std::string& id, const std::string& title, bool withCover = true) const {
        return R"({"_id":")" + id + R"(","title":")" + title + R"(","description":"About )" + title +
               R"(","video_uri":")" + server.BaseUrl() + "/v/" + id + R"(.mp4","img_uri":")" +
               (withCover ? server.BaseUrl() + "/img/" + id + ".png" : std::string()) + "\"}";
    }
    // n videos "m0".."m(n-1)"; the last has no cover.
    void Videos(int count) {
        // Starts afresh, so a second call replaces the list. With a count of 1 the single video is
        // also the last one and has no cover.
        videos.clear();
        for (int i = 0; i < count; ++i)
            videos += (i ? "," : "") + Video("m" + std::to_string(i), "Song " + std::to_string(i), i + 1 < count);
    }

    // Gives the loopback traffic a chance to finish before each look at the condition, so that
    // waits on downloads or relayed events do not use up their 600 rounds while the server is
    // still answering.
    bool AwaitServed(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return condition();
            },
            600);
    }

    // Builds the scene and waits for its grid.
    ListCanvasController& Open() {
        // The instance is dereferenced straight after the build, so the controller must register
        // itself while the scene is built. At least one video must be set beforehand, or the wait
        // for rows cannot succeed.
        MediaScene::Build(engine::SceneManager::GetActiveScene());
        ListCanvasController& library = *ListCanvasController::Instance();
        EXPECT_TRUE(AwaitServed([&] { return !library.subContentList.empty(); }));
        Step();
        return library;
    }
    // Walks the rows in order and each row from its first child, so frames[i] belongs to video m
    // followed by i. With seven videos, 0 to 2 are in row 0, 3 to 5 in row 1 and 6 in row 2. The
    // pointers are collected anew after the grid is rebuilt.
    static std::vector<FrameComponent*> Frames(const ListCanvasController& library) {
        std::vector<FrameComponent*> frames;
        for (const auto& row : library.subContentList)
            for (int i = 0; i < row->transform()->childCount(); ++i)
                frames.push_back(row->transform()->GetChild(i)->gameObject()->GetComponent<FrameComponent>());
        return frames;
    }
    // Taps a frame's description button and lets the tweens finish.
    void Describe(FrameComponent* frame) {
        frame->descriptionBtn->onClick().Invoke();
        Step(60);
    }
    // The index counts rows and bubble together: a row below the open bubble stands one higher
    // than its number in subContentList.
    static int BubbleAt(const ListCanvasController& library) {
        return library.descriptionBubble->transform()->GetSiblingIndex();
    }
    static int RowAt(const ListCanvasController& library, std::size_t row) {
        return library.subContentList.at(row)->transform()->GetSiblingIndex();
    }
    // Counts bodies that contain the key, not occurrences. A short key matches more: Playground
    // finds both the start and the end events.
    std::size_t RelayCount(const std::string& key) const {
        std::size_t count = 0;
        for (const std::string& body : RelayBodies())
            if (body.find(key) != std::string::npos) ++count;
        return count;
    }

    // The video objects joined by commas, without the surrounding brackets, which the list route
    // adds.
    std::string videos;
};

TEST_F(MediaLibraryTest, SevenVideosMakeRowsOfThreeThreeAndOneWithTheirCovers) {
    Videos(7);
    ListCanvasController& library = Open();
    ASSERT_EQ(library.subContentList.size(), 3u);
    EXPECT_EQ(library.subContentList[0]->transform()->childCount(), 3);
    EXPECT_EQ(library.subContentList[1]->transform()->childCount(), 3);
    EXPECT_EQ(library.subContentList[2]->transform()->childCount(), 1);
    // Three rows take the indexes 0 to 2, so the hidden bubble waits at 3, after the last one.
    EXPECT_EQ(BubbleAt(library), 3);
    EXPECT_FALSE(library.descriptionBubble->gameObject()->activeSelf());

    const std::vector<FrameComponent*> frames = Frames(library);
    // Frame 5 is the last one with a cover; waiting for frame 6 would never end well, since its
    // video has none and its title stays at Loading.
    ASSERT_TRUE(AwaitServed([&] { return frames[5]->cover != nullptr; }));
    EXPECT_EQ(frames[0]->titleText->text(), "Song 0");
    EXPECT_FALSE(frames[0]->loadingObj->activeSelf());
    EXPECT_EQ(frames[6]->titleText->text(), "Loading");
    EXPECT_TRUE(log.Contains("Video Song 6 is no cover"));
}

// The same button twice opens and closes the bubble; another row's button
// closes it and opens it right below that row, counted among the rows even
// while the open bubble stands above it.
TEST_F(MediaLibraryTest, TheBubbleOpensBelowTheTappedRowAndClosesOnASecondTap) {
    Videos(7);
    ListCanvasController& library = Open();
    const std::vector<FrameComponent*> frames = Frames(library);
    auto* bubble = static_cast<engine::RectTransform*>(library.descriptionBubble->transform());

    Describe(frames[1]);
    EXPECT_TRUE(library.IsShow);
    // Video 1 is in row 0, so the bubble moves to index 1 and pushes the later rows down by one.
    EXPECT_EQ(BubbleAt(library), 1);
    EXPECT_EQ(library.descriptionTitle->text(), "Song 1");
    EXPECT_EQ(library.descriptionText->text(), "About Song 1");
    EXPECT_FLOAT_EQ(bubble->sizeDelta().y, ListCanvasController::kBubbleHeight);
    EXPECT_TRUE(log.Contains(">>>TweenSuccess"));
    Describe(frames[1]);
    EXPECT_FALSE(library.IsShow);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    // Closing puts the bubble back behind all three rows.
    EXPECT_EQ(BubbleAt(library), 3);

    Describe(frames[1]);
    // With the bubble open at 1, row 2 stands at sibling index 3. Once the bubble has moved past
    // it the rows are 0, 1 and 2 again, and the bubble belongs at 3; counting it as a row would
    // give 4.
    Describe(frames[6]);
    EXPECT_TRUE(library.IsShow);
    EXPECT_EQ(library.selectInfo._id, "m6");
    EXPECT_EQ(BubbleAt(library), RowAt(library, 2) + 1);
    EXPECT_EQ(BubbleAt(library), 3);
}

TEST_F(MediaLibraryTest, TheScrollTargetOfARowAndASingleRowThatLeavesNothingToDivide) {
    struct Case {
        int row, children;
        float target;
    };
    // The children are the rows plus the bubble, so the last row's index is children - 2 and the
    // plain target is 1 - row / (children - 2). For row 1 of 5 that is 1 - 1/3. Row 2 of 5 lies a
    // further 0.2 lower than its 1/3. With two children the divisor is 0, and the target must
    // still be 1, the top.
    const Case cases[] = {{1, 5, 1.0f - 1.0f / 3.0f}, {3, 5, 0.0f}, {2, 5, 1.0f / 3.0f - 0.2f}, {0, 5, 1.0f},
                          {0, 2, 1.0f},               {0, 1, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ListCanvasController::ScrollTarget(c.row, c.children), c.target, 1e-5f)
            << c.row << " of " << c.children;
}

TEST_F(MediaLibraryTest, TheGridScrollsTowardsTheTappedRowAndAShortCategoryStaysPut) {
    Videos(12);
    ListCanvasController& library = Open();
    library.SetScrollRectView(1);
    Step(60);
    // Five children: four rows and the bubble.
    EXPECT_NEAR(library.scrollRect->verticalNormalizedPosition(), 1.0f - 1.0f / 3.0f, 0.02f);
    EXPECT_TRUE(log.Contains("NORMALIZED: 1: 0.6666666"));

    // Three videos make one row, two children with the bubble. Waiting for size 1 tells the
    // rebuilt grid from the earlier one of four rows.
    Videos(3);
    library.mediaData.clear();
    library.CloneMediaItem();
    ASSERT_TRUE(AwaitServed([&] { return library.subContentList.size() == 1; }));
    Describe(Frames(library)[2]);
    // A 0 / 0 in the target would reach the scroll position as a value that is not finite.
    EXPECT_TRUE(std::isfinite(library.scrollRect->verticalNormalizedPosition()));
    EXPECT_TRUE(log.Contains("NORMALIZED: 0: 1"));
}

// A video played from its frame sends the free-play start and, when the
// canvas closes, the end with its own title; the bubble plays its video.
TEST_F(MediaLibraryTest, AFramePlaysItsVideoAndTheCloseSendsTheEndEvent) {
    Videos(4);
    std::vector<std::string> timed;
    // The hook is static and refers to the local list, so it is cleared below before that list
    // goes out of scope.
    WEXA::WexaAnalytics::TrackEndActivity = [&](const std::string& game) { timed.push_back(game); };
    ListCanvasController& library = Open();
    Frames(library)[2]->playButton->onClick().Invoke();
    EXPECT_TRUE(library.videoCtrl->gameObject()->activeSelf());
    // The current player can be null until the video is set up, so the pointer is tested before it
    // is asked whether it plays.
    ASSERT_TRUE(AwaitServed([] {
        engine::MediaPlayer* player = VidplayContoller::Instance()->PlaylistMediaPlayer()->CurrentPlayer();
        return player && player->IsPlaying();
    }));
    EXPECT_NE(VidplayContoller::Instance()->PlaylistMediaPlayer()->CurrentPlayer()->MediaPath().find("/v/m2.mp4"),
              std::string::npos);
    library.videoCtrl->Hide(false);
    ASSERT_TRUE(AwaitServed([&] { return RelayCount("Playground End") == 1; }));
    EXPECT_EQ(RelayCount("Playground Start"), 1u);
    // The start and the end each name the song, which makes two bodies.
    EXPECT_EQ(RelayCount("Song 2"), 2u);
    EXPECT_EQ(ActiveScene(), "SplashScene");
    // The school edition's timing of the song ends with it.
    EXPECT_EQ(timed, std::vector<std::string>{"sing_along"});
    WEXA::WexaAnalytics::TrackEndActivity = nullptr;

    Describe(Frames(library)[0]);
    library.playButton->onClick().Invoke();
    // This video is started but not closed, so a single body names it.
    ASSERT_TRUE(AwaitServed([&] { return RelayCount("Song 0") == 1; }));
}

TEST_F(MediaLibraryTest, TheBackButtonReturnsHome) {
    Videos(1);
    Open();
    UniversalBack::Instance()->backBtn->onClick().Invoke();
    EXPECT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
}

// Opened for a home video cell the scene builds no grid, plays the cell's
// video at once and sends no free-play events.
TEST_F(MediaLibraryTest, AHomeVideoCellPlaysItsVideoAtOnce) {
    // The home state has to be complete before the scene is built: an active home with its cell
    // selected, and the unit type set to the learning path. The cell's game_id is the video the
    // player must end up with.
    HomeDataCenter& home = *HomeDataCenter::Instance();
    HomeCellData cell;
    cell.type = HCellType::PgGame;
    cell.data = *engine::JsonUtility::Parse(R"({"type":1,"game_id":"v9"})");
    home.Cells() = {cell};
    home.ActiveCellIndex(0);
    home.IsActive(true);
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::LEARNING_PATH;

    MediaScene::Build(engine::SceneManager::GetActiveScene());
    ListCanvasController& library = *ListCanvasController::Instance();
    ASSERT_TRUE(AwaitServed([] {
        engine::MediaPlayer* player = VidplayContoller::Instance()->PlaylistMediaPlayer()->CurrentPlayer();
        return player && player->IsPlaying();
    }));
    EXPECT_TRUE(library.IsRedirect());
    EXPECT_TRUE(library.subContentList.empty());
    EXPECT_NE(VidplayContoller::Instance()->PlaylistMediaPlayer()->CurrentPlayer()->MediaPath().find("/v/v9.mp4"),
              std::string::npos);
    library.CloseVideoFinish();
    // Waits before counting, so that an event sent on closing would have had time to reach the
    // server and spoil the zero.
    Settle();
    EXPECT_EQ(RelayCount("Playground"), 0u);
}

TEST_F(MediaLibraryTest, ACategoryTabTurnsWhiteWhenTappedAndClosesTheBubble) {
    Videos(2);
    ListCanvasController& library = Open();
    Describe(Frames(library)[0]);
    // Placed beside the content and not in it, so the tab does not count as another child among
    // the rows and the bubble.
    engine::RectTransform* tab = QuorUI::MakeRect("Tab", library.content->parent(), {100, 100});
    auto* item = tab->gameObject()->AddComponent<MediaCollectionItem>();
    item->img = QuorUI::MakeWith<engine::Image>("Img", tab, {100, 100});
    item->text = QuorUI::MakeWith<engine::Text>("Text", tab, {100, 40});
    item->SetUp("c1", "Songs", server.BaseUrl() + "/img/tab.png");
    EXPECT_EQ(item->img->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(tab->gameObject()->name(), "Songs");
    ASSERT_TRUE(AwaitServed([&] { return item->img->sprite() != nullptr; }));
    EXPECT_EQ(item->text->text(), "Songs");
    // The handler is called directly, without a pointer moving over the tab. The steps after it
    // let the colour change from grey to white and the closing of the bubble run to their end.
    engine::PointerEventData click(nullptr);
    item->OnPointerClick(click);
    Step(60);
    EXPECT_EQ(item->img->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(library.IsShow);
}

} // namespace
