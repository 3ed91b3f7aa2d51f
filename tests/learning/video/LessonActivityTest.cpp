#include "tests/learning/video/VideoFixture.h"
#include "tests/support/TestFiles.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/app/Screen.h"
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace video_testing {
namespace {

constexpr const char* kAdvance = "NextActivity: nothing moves the one-click activity on";

class LessonActivityTest : public VideoFixture {
protected:
    // Starts the lesson as the activity manager does, recording its clip events.
    LessonActivity* StartLesson() {
        LessonActivity* lesson = AddLesson();
        Step();
        lesson->OnVideoStart = [this](std::int32_t i) { started.push_back(i); };
        lesson->OnVideoEnd = [this](std::int32_t i) { ended.push_back(i); };
        lesson->StartActivity(false);
        return lesson;
    }
    std::size_t Advances() const {
        std::size_t count = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find(kAdvance) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::int32_t> started;
    std::vector<std::int32_t> ended;
};

// A downloadable clip plays from the lesson folder under the name the
// learning-path store gives its address.
TEST_F(LessonActivityTest, ADownloadedClipPlaysFromItsLessonFolder) {
    const auto folder = dataPath() / "Videos" / "L1U10001Les10001";
    engine::Files::CreateFolder(folder);
    const auto tiny = testing_support::TinyVideo();
    ASSERT_TRUE(engine::Files::WriteText(folder / "LESSON_1.mp4", *engine::Files::ReadText(tiny)));
    ActivityInfo activity;
    GameData game;
    game.video_data = {VideoData{server.BaseUrl() + "/d/lesson-1.mp4"}};
    activity.game_data = {game};
    UseActivity(activity);
    StartLesson();
    EXPECT_EQ(PlayingPath(), (folder / "LESSON_1.mp4").string());
    ASSERT_TRUE(Await([&] { return started.size() == 1; }));
}

// Three clips: the first runs into a looping second one, which only a game's
// jump leaves; the last ends the game with one advance, however many end
// notices arrive. The screen stays awake while the lesson runs.
TEST_F(LessonActivityTest, PlaysClipsThroughLoopAndJumpWithOneAdvance) {
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}, {"b.mp4", true}, {"c.mp4"}})};
    UseActivity(activity);
    const int sleepBefore = engine::Screen::sleepTimeout();
    LessonActivity* lesson = StartLesson();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    ASSERT_EQ(Playlist().Playlist().Items.size(), 3u);
    EXPECT_EQ(PlayingPath(), Clip("a.mp4"));

    ASSERT_TRUE(Await([&] { return started.size() == 2; }));
    EXPECT_EQ(ended, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(PlayingPath(), Clip("b.mp4"));
    Await([] { return false; }, 200);  // four times the clip's length
    EXPECT_EQ(ended, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(lesson->VideoIndex(), 1);

    lesson->GotoVideoIndex(2, false);
    EXPECT_EQ(PlayingPath(), Clip("c.mp4"));
    ASSERT_TRUE(Await([&] { return Advances() == 1; }));
    lesson->OnVideoEvents(Playlist().CurrentPlayer(), engine::MediaPlayerEvent::EventType::FinishedPlaying,
                          engine::MediaPlayerEvent::ErrorCode::None);
    Await([] { return false; }, 20);
    EXPECT_EQ(Advances(), 1u);
    EXPECT_EQ(started, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(ended, (std::vector<std::int32_t>{0, 2}));

    lesson->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Screen::sleepTimeout(), sleepBefore);
}

// A jump asked for the end frame waits for the clip to end and replaces its
// end notice; an index past the list plays the last clip with a warning.
TEST_F(LessonActivityTest, JumpAtEndFrameAndClampedIndex) {
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4", false, 1}, {"b.mp4"}, {"c.mp4", true}})};
    UseActivity(activity);
    LessonActivity* lesson = StartLesson();
    lesson->GotoVideoIndex(2, true);
    EXPECT_EQ(lesson->TargetIndex(), 2);
    ASSERT_TRUE(Await([&] { return started.size() == 2; }));
    EXPECT_EQ(started.back(), 2);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(lesson->TargetIndex(), -1);

    lesson->GotoVideoIndex(7, false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, LessonActivity::kWrongIndexWarning));
    EXPECT_EQ(lesson->VideoIndex(), 2);
}

// A later game of the activity starts at its own place in the one playlist:
// clips with bad links are left out of the list and of the count before it.
TEST_F(LessonActivityTest, LaterGameStartsAfterThePlayableClipsBeforeIt) {
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}, {"x---y"}, {"b.mp4"}}), Game({}), Game({{"c.mp4"}, {"d.mp4"}})};
    UseActivity(activity);
    ActivityDataManager::Instance()->IncreaseOneClickGameIndex();
    ActivityDataManager::Instance()->IncreaseOneClickGameIndex();
    StartLesson();
    ASSERT_EQ(Playlist().Playlist().Items.size(), 4u);
    EXPECT_EQ(Playlist().PlaylistIndex(), 2);
    EXPECT_EQ(PlayingPath(), Clip("c.mp4"));
    EXPECT_EQ(started, (std::vector<std::int32_t>{0}));
}

TEST_F(LessonActivityTest, FirstClipWithBadLinkShowsNoVideo) {
    ActivityInfo activity;
    activity.game_data = {Game({{"x---y"}, {"b.mp4"}})};
    UseActivity(activity);
    StartLesson();
    EXPECT_TRUE(Playlist().Playlist().Items.empty());
    EXPECT_TRUE(started.empty());
}

// The pause menu's exit drops the playlist, raises the exit notice once and
// goes back to the home scene.
TEST_F(LessonActivityTest, PauseExitLeavesForHome) {
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}, {"b.mp4"}})};
    UseActivity(activity);
    LessonActivity* lesson = StartLesson();
    int exits = 0;
    lesson->OnExitScene = [&] { ++exits; };
    Step(5);
    UniversalPause::Instance()->m_OnExit();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(lesson->OnExitScene);
    EXPECT_TRUE(Playlist().Playlist().Items.empty());
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
}

} // namespace
} // namespace video_testing
