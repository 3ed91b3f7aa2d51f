// The spelling runner in its video mode: lesson videos are downloading, so
// the spelling scene plays five "easy" dictionary words while they come,
// then offers to go on to the lesson's activity.
#include "tests/activities/tracing/RunnerFixture.h"

#include "learning/download/VideoDownloader.h"

#include "engine/ui/Button.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using spelling_testing::RunnerFixture;

class SpellingRunnerVideoTest : public RunnerFixture {
protected:
    SpellingRunnerVideoTest() {
        // Of the five words asked, one is two words and one has eleven letters.
        std::string words;
        for (const std::string word : {"sun", "ice cream", "dog", "watermelons", "sun"})
            words += std::string(words.empty() ? "" : ",") + R"({"_id":")" + word + R"(","word":")" + word +
                     R"(","img_uri":")" + Media(word == "dog" ? "dog.png" : "sun.png") + R"("})";
        routes["GET /api/dicphonic/tags"] = [words](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, "[" + words + "]");
        };
        routes["GET /v/lesson.mp4"] = [](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, std::string(64, 'v'));
        };
        OneDeck(Word("cat", "1"));
    }

    void StartWithVideos() {
        VideoDownloader::Instance()->RegisterVideoList(
            {{{0, 0, 0, -1},
              {{server.BaseUrl() + "/v/lesson.mp4", "lesson", (dataPath() / "Videos" / "L1").string()}}}});
        ASSERT_TRUE(VideoDownloader::Instance()->IsReady());
        OpenActivity();
    }

    // The request for the words, once.
    std::vector<testing_support::RecordedRequest> WordRequests() const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == "/api/dicphonic/tags") found.push_back(request);
        return found;
    }
};

// Video mode asks for five "easy" words and drops the two-word and the
// eleven-letter one; the download's dialog offers to go on, and its OK hands
// over to the lesson's activity, which starts again.
TEST_F(SpellingRunnerVideoTest, TheDownloadDialogsOkStartsTheActivity) {
    StartWithVideos();
    if (HasFatalFailure()) return;
    // The dialog holds the game's clock while it is up.
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "message_downloaded");
    EXPECT_TRUE(Runner()->isLoaded);
    EXPECT_TRUE(SPL2GameManager::IsVideMode);
    ASSERT_EQ(WordRequests().size(), 1u);
    EXPECT_EQ(WordRequests()[0].Query("tags"), "easy");
    EXPECT_EQ(WordRequests()[0].Query("amount"), "5");
    std::vector<std::string> played;
    for (const auto& word : Runner()->gameData.word_data) played.push_back(word.word);
    EXPECT_EQ(played, (std::vector<std::string>{"sun", "dog", "sun"}));
    EXPECT_EQ(GameRequests(), 0u) << "no deck in video mode";
    TapOk();
    ASSERT_TRUE(Await([this] { return GameRequests() == 1; })) << "the lesson's activity starts again";
    EXPECT_EQ(ended, 0);
}

// Cancel closes the dialog and the runner goes on: the finish is placed
// after the next word, whose run ends the game and hands over as well.
TEST_F(SpellingRunnerVideoTest, AfterCancelTheNextWordRunsToTheFinish) {
    StartWithVideos();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    VorlexDialog::Dialog()->negativeBtn->onClick().Invoke();
    Step(20);
    EXPECT_FALSE(DialogUp());
    AwaitWord(3);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Runner()->finishTarget->activeSelf());
    SolveWord();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] { return Player().isEnd; }));
    EXPECT_TRUE(Runner()->isSetFinishPosition);
    EXPECT_TRUE(Runner()->finishTarget->activeSelf());
    EXPECT_EQ(Runner()->WordIndex(), 1) << "no further word";
    ASSERT_TRUE(Await([this] { return GameRequests() == 1; }));
    EXPECT_EQ(ended, 0);
}

} // namespace

namespace {

// A download given up: Cancel plays on, and when the words run out first
// the scene starts again while the end sequence stays out.
TEST_F(SpellingRunnerVideoTest, WordsRunningOutFirstLoadTheSceneAgainOnly) {
    std::vector<std::string> lines;
    const int sink =
        engine::Debug::AddSink([&lines](const engine::LogEntry& entry) { lines.push_back(entry.message); });
    VideoDownloader::Instance()->RegisterVideoList(
        {{{0, 0, 1, -1}, {{Media("missing.mp4"), "missing", (dataPath() / "Videos" / "L2").string()}}}});
    ASSERT_TRUE(VideoDownloader::Instance()->IsReady());
    OpenActivity();
    ASSERT_TRUE(Await([] { return DialogUp(); }, 20000));
    const engine::Ref<SPL2GameManager> first(Runner());
    EXPECT_FALSE(first->isLoaded);
    VorlexDialog::Dialog()->negativeBtn->onClick().Invoke();
    Step(20);
    for (int word = 0; word < 3; ++word) {
        AwaitWord(3);
        if (HasFatalFailure()) break;
        SolveWord();
        if (HasFatalFailure()) break;
        ASSERT_TRUE(Await([&first, word] { return !first || first->WordIndex() == word + 2 || Player().isEnd; }));
    }
    ASSERT_TRUE(Await([&first] { return !first && Runner(); })) << "the scene again";
    Wait(4.0f);
    engine::Debug::RemoveSink(sink);
    EXPECT_GE(std::count(lines.begin(), lines.end(), "[TTS] Speak 'dog'"), 1) << "the log is read";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "gameover!!"), 0) << "the end sequence stays out";
    EXPECT_EQ(ended, 0);
}

} // namespace
