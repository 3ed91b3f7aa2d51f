/*
 * Runs the list downloader, the activity downloader and the progress badge against a loopback
 * server whose answers each test can fail or withhold. A test registers files, steps frames until
 * a callback or a badge text appears, then checks the saved files, the reported progress and the
 * state of the badge. The downloaders, the activity store and the player data are reached through
 * shared instances, so a test sets what it needs there before it starts a download. Bodies are the
 * file name repeated 40 times, which makes a one-letter file 40 bytes and the expected percentages
 * easy to work out.
 */
#include "backend/storage/PlayerDataManager.h"
#include "learning/download/VideoDownloader.h"
#include "learning/download/VideoProgressTracker.h"
#include "tests/learning/download/DownloadFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace {

using Mode = ActivityDataManager::UnitInfoType;

class VideoDownloaderTest : public learning_testing::DownloadFixture {
protected:
    // Keeps the address and name the fixture gives the file and replaces just the folder, so files
    // of several lessons can be told apart on disk.
    VideoFile FileIn(const std::string& name, const std::string& folder) const {
        VideoFile file = File(name);
        file.folder = (dataPath() / "Videos" / folder).string();
        return file;
    }
};

TEST_F(VideoDownloaderTest, TheOverallProgressRisesToOneAndTheCallbackComesWhenEveryLessonIsSaved) {
    // Lesson 1's second file fails once; lesson 2 cannot be measured (its
    // size requests fail) and still completes.
    FailNext("b", testing_support::Reply(404, "gone"));
    // Fails the size requests of x and y but not their GETs, so the two files have no known size
    // yet can still be fetched and saved.
    server.OnRegex("HEAD", "/v/[xy]\\.mp4", [](const testing_support::RecordedRequest&) {
        return testing_support::Reply(500, "no");
    });
    auto* downloader = VideoDownloader::Instance();
    // The third lesson has no files at all; it must not keep the list from becoming ready or the
    // final callback from coming.
    downloader->RegisterVideoList({{{0, 0, 0, -1}, {FileIn("a", "L1U1Les1"), FileIn("b", "L1U1Les1")}},
                                   {{0, 0, 1, -1}, {FileIn("x", "L1U1Les2"), FileIn("y", "L1U1Les2")}},
                                   {{0, 0, 2, -1}, {}}});
    ASSERT_TRUE(downloader->IsReady());
    std::vector<float> progress;
    // Added before LoadVideo so that the earliest progress value is recorded too; the check on
    // progress.front() depends on it.
    downloader->OnProgress.Add([&](float value) { progress.push_back(value); });
    std::optional<bool> success;
    downloader->LoadVideo([&](bool value) { success = value; });

    ASSERT_TRUE(Await([&] { return success.has_value(); }, 20000));
    EXPECT_TRUE(*success);
    EXPECT_TRUE(downloader->IsDownloaded());
    EXPECT_FALSE(downloader->IsReady());
    for (const char* path : {"L1U1Les1/a.mp4", "L1U1Les1/b.mp4", "L1U1Les2/x.mp4", "L1U1Les2/y.mp4"})
        EXPECT_TRUE(engine::Files::FileExists(dataPath() / "Videos" / path)) << path;
    // Two values at least are needed for the first and the last to be different reports. The last
    // is compared exactly, so progress has to end on 1 and not merely near it.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(VideoDownloaderTest, ListsAreRefusedWhileOneOfTheirLessonsDownloads) {
    // The answer is held back for an hour, so the download of "slow" is still running when both
    // lists are registered.
    Silence("slow");
    ActivityDataDownloader::Instance()->RegisterDownload(Mode::LEARNING_PATH, 0, 0, 1, 0, {File("slow")}, 10);
    auto* downloader = VideoDownloader::Instance();
    // One busy lesson refuses the whole list: the second entry has the indices 0, 0, 1 of the
    // running download, and the free first entry does not save it. Registered alone below, that
    // first entry is accepted.
    downloader->RegisterVideoList({{{0, 0, 0, -1}, {File("a")}}, {{0, 0, 1, -1}, {File("b")}}});
    EXPECT_FALSE(downloader->IsReady());
    downloader->RegisterVideoList({{{0, 0, 0, -1}, {File("a")}}});
    EXPECT_TRUE(downloader->IsReady());
}

TEST_F(VideoDownloaderTest, TheBadgeFollowsTheDownloadAndGoesWhenItCompletes) {
    // The entry list of a playground activity whose two videos are missing.
    PlayerDataManager::Instance()->unitInfoType = Mode::PLAYGROUND;
    auto* store = ActivityDataManager::Instance();
    store->cloudfront_streaming = "stream.invalid";
    for (const char* name : {"a", "b"}) {
        const std::string uri = File(name).uri;
        // Both directions of the lookup are filled by hand, address to index and index to
        // addresses, as no activity data is loaded here.
        store->uriWithIndexPlayground[uri] = {0, 2, 1};
        store->indexWithUriListPlayground[{0, 2, 1}].push_back(uri);
    }
    const std::vector<VideoFile> missing = store->GetAvaliableVideoLinks(0, 2, 1);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].name, "A");
    // The folder name counts from one while the indices count from zero: lesson 2 and activity 1
    // give Les3 and Ac2.
    EXPECT_EQ(missing[0].folder, (dataPath() / "Videos" / "L1U1Les3Ac2").string());
    engine::GameObject* entry = engine::GameObject::CreateWith<engine::RectTransform>("Entry");
    auto* tracker = entry->AddComponent<VideoProgressTracker>();
    tracker->videoProgressParent = entry->transform();
    tracker->image = entry->AddComponent<engine::Image>();
    int finished = 0;
    tracker->OnDownloadFinish = [&] { ++finished; };
    tracker->Setup(0, 2, 1, 0.0f, 75.4f, false, 1.0f);
    tracker->UpdateIconStatus();
    EXPECT_FLOAT_EQ(tracker->image->color().a, 0.6f);
    ASSERT_TRUE(tracker->progressObj);
    EXPECT_FALSE(tracker->progressObj->gameObject()->activeSelf());
    Step();

    // With b refused once, a's 40 bytes of the announced 80 are what has arrived, which is the 50
    // % awaited below.
    FailNext("b", testing_support::Reply(500, "busy"));
    ActivityDataDownloader::Instance()->RegisterDownload(0, 2, 1, missing, 2 * 40);
    // A Ref turns false once its object is destroyed, so the badge can still be tested after
    // completion, when a plain pointer would dangle.
    engine::Ref<VideoProgress> badge = tracker->progressObj;
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    ASSERT_TRUE(Await([&] { return badge && badge->gaugeText->text() == "50 %"; }));
    EXPECT_FALSE(badge->startImage->activeSelf());
    EXPECT_FLOAT_EQ(badge->gaugeImage->fillAmount(), 0.5f);

    ASSERT_TRUE(Await([&] { return finished > 0; }, 20000));
    // Twenty more frames give a repeated finish callback the time to show itself before the count
    // is checked.
    Step(20);
    EXPECT_EQ(finished, 1);
    // The finished activity's folder is mapped once.
    EXPECT_EQ(store->pathStructure[1], std::vector<std::int32_t>{3});
    EXPECT_FALSE(badge);
    EXPECT_EQ(tracker->image->color(), engine::Color::white());
}

TEST_F(VideoDownloaderTest, ABadgeUpdateFillsTheGaugeAndWritesTheWholePercentage) {
    auto* badge = engine::Object::Instantiate(VideoProgress::Template())->GetComponent<VideoProgress>();
    EXPECT_FALSE(badge->gaugeImage->gameObject()->activeSelf());
    badge->UpdateProgress(0.456f);
    EXPECT_TRUE(badge->gaugeImage->gameObject()->activeSelf());
    EXPECT_FALSE(badge->startImage->activeSelf());
    EXPECT_FLOAT_EQ(badge->gaugeImage->fillAmount(), 0.456f);
    // The percentage is cut, not rounded: 0.456 gives 45.6 and is written as "45 %", while the
    // gauge keeps the full fraction.
    EXPECT_EQ(badge->gaugeText->text(), "45 %");
}

} // namespace
