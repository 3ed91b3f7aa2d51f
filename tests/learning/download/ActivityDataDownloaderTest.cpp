#include "learning/download/ActivityDataDownloader.h"
#include "tests/learning/download/DownloadFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>


namespace {

using Mode = ActivityDataManager::UnitInfoType;
using Status = ActivityDataDownloader::DownloadStatus;
using testing_support::Reply;

class ActivityDataDownloaderTest : public learning_testing::DownloadFixture {
protected:
    Status StatusOf(Mode mode = Mode::LEARNING_PATH) { return Downloader().GetDownloadStatus(mode, 0, 0, 0, 0); }
    float Fraction() { return Downloader().GetPercentDownload(Mode::LEARNING_PATH, 0, 0, 0, 0).fraction; }
    std::optional<bool> Result() { return Downloader().GetDownloadResult(Mode::LEARNING_PATH, 0, 0, 0, 0); }
};

TEST_F(ActivityDataDownloaderTest, APassSurvivesAFailingFileAndAWrongSizeAndTheNextPassCompletes) {
    testing_support::LogCapture log;
    const std::vector<VideoFile> files{File("a"), File("b"), File("c")};
    const std::int64_t total = MeasureFiles(files);
    EXPECT_EQ(total, 3 * 40);
    // b fails once; c announces more than it sends, so its transfer breaks off.
    FailNext("b", Reply(500, "busy"));
    FailNext("c", Reply(200, Body("c")).WithContentLength(Body("c").size() + 10));

    Downloader().RegisterDownload(Mode::LEARNING_PATH, 0, 0, 0, 0, files, total);
    ASSERT_TRUE(Await([&] { return log.Contains("Redownload videos --------------------U1 Le1 A101"); }));
    // After the first pass only a is saved, no partial file is left, and the entry is still running.
    EXPECT_TRUE(engine::Files::FileExists(Saved("a")));
    EXPECT_FALSE(engine::Files::FileExists(Saved("b")));
    EXPECT_FALSE(engine::Files::FileExists(Saved("c")));
    EXPECT_EQ(engine::Files::List(Folder()).size(), 1u);
    EXPECT_TRUE(log.Contains("Download Video Error: HTTP/1.1 500 Internal Server Error"));
    const auto percent = Downloader().GetPercentDownload(Mode::LEARNING_PATH, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(percent.fraction, 1.0f / 3.0f);
    EXPECT_EQ(percent.total, 3);
    EXPECT_EQ(StatusOf(), Status::Downloading);

    ASSERT_TRUE(Await([&] { return Result().has_value(); }));
    EXPECT_TRUE(*Result());
    EXPECT_EQ(Fraction(), 1.0f);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(engine::Files::ReadText(Saved(name)), Body(name)) << name;
    // Saved files are not fetched again.
    EXPECT_EQ(Gets("a"), 1u);
    EXPECT_EQ(Gets("b"), 2u);
    EXPECT_EQ(Gets("c"), 2u);
    EXPECT_EQ(StatusOf(), Status::Downloaded);
    EXPECT_EQ(StatusOf(), Status::None);
    EXPECT_TRUE(*Result());
}

TEST_F(ActivityDataDownloaderTest, AServerThatNeverAnswersTimesOutAndThePassesAreBounded) {
    testing_support::LogCapture log;
    Silence("mute");
    const std::vector<VideoFile> files{File("mute"), File("a")};

    // The size request of the silent file gives up after the time-out and adds nothing.
    std::int64_t total = -1;
    Downloader().GetFilesSizeFromLink(files, [&](std::int64_t size) { total = size; });
    Step(ActivityDataDownloader::TIMEOUT_IN_SECOND - 2, 1.0f);
    EXPECT_EQ(total, -1);
    Step(3, 1.0f);
    ASSERT_TRUE(Await([&] { return total >= 0; }));
    EXPECT_EQ(total, 40);

    Downloader().RegisterDownload(Mode::LEARNING_PATH, 0, 0, 0, 0, files, total);
    ASSERT_TRUE(AwaitSeconds([&] { return log.Contains("Download Video Error: Request timeout"); }, 70));
    // Five passes of a minute each with pauses of 2, 4, 6 and 8 seconds between them, then it gives up.
    ASSERT_TRUE(AwaitSeconds([&] { return Result().has_value(); }, 400));
    EXPECT_FALSE(*Result());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Download videos given up after 5 passes"));
    EXPECT_TRUE(engine::Files::FileExists(Saved("a")));
    EXPECT_FALSE(engine::Files::FileExists(Saved("mute")));
    EXPECT_LT(Fraction(), 1.0f);
    EXPECT_EQ(StatusOf(), Status::Downloaded);
}

TEST_F(ActivityDataDownloaderTest, EntriesAreKeyedPerLessonInTheLearningPathAndPerActivityElsewhere) {
    testing_support::LogCapture log;
    int registrations = 0;
    Downloader().OnRegisterDownloader.Add([&](Mode, std::int32_t, std::int32_t, std::int32_t) { ++registrations; });
    for (Mode mode : {Mode::LEARNING_PATH, Mode::PLAYGROUND})
        for (std::int32_t activity : {0, 1})
            Downloader().RegisterDownload(mode, 0, 0, 0, activity, {File("a")}, 40);
    EXPECT_EQ(registrations, 3);
    EXPECT_EQ(Downloader().downloadList.size(), 3u);

    // An entry never registered gives nothing and says so.
    const auto unknown = Downloader().GetPercentDownload(Mode::DAILY_QUEST, 1, 2, 3, 4);
    EXPECT_EQ(unknown.fraction, 0.0f);
    EXPECT_EQ(unknown.total, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Please registering Level:2 Unit3 Lesson4 Activity5 before."));
}

TEST_F(ActivityDataDownloaderTest, AnEntryWithoutAMeasuredSizeCountsItsSavedFiles) {
    Downloader().RegisterDownload(Mode::LEARNING_PATH, 0, 0, 0, 0, {File("a"), File("b")}, 0);
    EXPECT_EQ(Fraction(), 0.0f);
    ASSERT_TRUE(Await([&] { return Result().has_value(); }));
    EXPECT_EQ(Fraction(), 1.0f);
}

} // namespace
