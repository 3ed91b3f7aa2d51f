/*
 * Covers reading a video's header and the clock that plays by it. The clock gets its duration,
 * frame rate and frame count from the media info, then moves only through Advance, whose result
 * tells how often the end was passed. The tests compare that result with the clock's time and
 * frame after each run of steps.
 */
#include "engine/media/VideoClock.h"
#include "engine/media/VideoMediaInfo.h"

#include "tests/engine/media/MediaTestFiles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VideoMediaInfoTest, ReadsTheHeaderOfAFileByPathAndByFileUrl) {
    for (const std::string& location : {media_test::TinyVideo(), "file://" + media_test::TinyVideo()}) {
        std::string error;
        auto info = VideoMediaInfo::Read(location, &error);
        ASSERT_TRUE(info) << location << ": " << error;
        EXPECT_DOUBLE_EQ(info->duration, 1.0);
        EXPECT_DOUBLE_EQ(info->frameRate, 10.0);
        EXPECT_EQ(info->frameCount, 10);
        EXPECT_EQ(info->width, 32);
        EXPECT_EQ(info->height, 32);
        EXPECT_TRUE(info->hasAudio);
    }
}

// Four kinds of failure: no such file, bytes that aren't a video, a valid file with sound but no
// picture, and a web address that gives no video.
TEST(VideoMediaInfoTest, UnreadableLocationsFailWithAReason) {
    media_test::TempFolder folder;
    media_test::WriteBytes(folder.path() / "broken.mp4", {'n', 'o', 't', ' ', 'v', 'i', 'd', 'e', 'o'});
    media_test::WriteBytes(folder.path() / "sound.wav", media_test::WavBytes(media_test::Sine(800, 1, 8000, 1), 1, 8000));
    const std::string cases[] = {(folder.path() / "missing.mp4").string(), (folder.path() / "broken.mp4").string(),
                                 (folder.path() / "sound.wav").string(), "http://127.0.0.1:9/video.mp4"};
    for (const std::string& location : cases) {
        std::string error;
        EXPECT_FALSE(VideoMediaInfo::Read(location, &error)) << location;
        EXPECT_FALSE(error.empty()) << location;
    }
}

TEST(VideoClockTest, LoopPointFiresOnceAtTheEndAndOncePerPassWhenLooping) {
    VideoClock clock;
    clock.SetMedia(*VideoMediaInfo::Read(media_test::TinyVideo()));
    clock.Play();
    int32_t loopPoints = 0;
    // Runs 3 s of steps over a 1 s clip: the clock stops at the first end, so later steps add no
    // loop points.
    for (int frame = 0; frame < 30; ++frame) loopPoints += clock.Advance(0.1).loopPointsReached;
    EXPECT_EQ(loopPoints, 1);
    EXPECT_FALSE(clock.isPlaying());
    EXPECT_DOUBLE_EQ(clock.time(), 1.0);
    // Time rests at the full duration, which would be frame 10, but the frame is held to the last
    // one, 9.
    EXPECT_EQ(clock.frame(), 9);
    clock.Play(); // from the start again
    EXPECT_DOUBLE_EQ(clock.time(), 0.0);

    clock.isLooping(true);
    int32_t wraps = 0;
    loopPoints = 0;
    // Eight steps of 0.25 s make two whole passes. Landing exactly on the end wraps to 0 while
    // looping. The step is exact in binary, so the times can be compared for equality.
    for (int frame = 0; frame < 8; ++frame) {
        VideoClockStep step = clock.Advance(0.25);
        loopPoints += step.loopPointsReached;
        wraps += step.wrapped;
    }
    EXPECT_EQ(loopPoints, 2);
    EXPECT_EQ(wraps, 2);
    EXPECT_TRUE(clock.isPlaying());
    EXPECT_DOUBLE_EQ(clock.time(), 0.0);

    // One long step at double speed passes the end three times.
    clock.playbackSpeed(2.0f);
    // 1.6 s at double speed covers 3.2 s of clip: three ends passed and 0.2 s into the fourth
    // pass, which is frame 2.
    VideoClockStep step = clock.Advance(1.6);
    EXPECT_EQ(step.loopPointsReached, 3);
    EXPECT_NEAR(clock.time(), 0.2, 1e-9);
    EXPECT_EQ(clock.frame(), 2);
}

TEST(VideoClockTest, PauseHoldsStopRewindsSeekClamps) {
    VideoClock clock;
    // 100 frames at 25 per second match the 4 s duration, so time 1.0 is frame 25.
    clock.SetMedia({.duration = 4.0, .frameRate = 25.0, .frameCount = 100});
    clock.Play();
    clock.Advance(1.0);
    clock.Pause();
    clock.Advance(1.0);
    EXPECT_TRUE(clock.isPaused());
    EXPECT_DOUBLE_EQ(clock.time(), 1.0);
    EXPECT_EQ(clock.frame(), 25);
    clock.Play();
    // Beyond the end the time is held to 4.0 and the frame to 99, the last index; below zero it is
    // held to 0.
    clock.Seek(9.0);
    EXPECT_DOUBLE_EQ(clock.time(), 4.0);
    EXPECT_EQ(clock.frame(), 99);
    clock.Seek(-1.0);
    EXPECT_DOUBLE_EQ(clock.time(), 0.0);
    clock.Advance(0.5);
    clock.Stop();
    EXPECT_FALSE(clock.isPlaying());
    EXPECT_DOUBLE_EQ(clock.time(), 0.0);
}

} // namespace
} // namespace engine
