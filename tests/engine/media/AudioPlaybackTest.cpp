#include "engine/media/AudioPlayback.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 2 s clip at 8 kHz.
AudioPlayback PlaybackOfTwoSeconds(bool loop, float pitch) {
    AudioPlayback playback;
    playback.clip(AudioClip::Create("two", 16000, 1, 8000, false));
    playback.loop(loop);
    playback.pitch(pitch);
    playback.Play();
    return playback;
}

TEST(AudioPlaybackTest, TimeFollowsPitchAndEndsOrWrapsAtTheClipsEnd) {
    struct Case {
        bool loop;
        float pitch;
        float seconds; // advanced in steps of 0.25 s
        bool playing;
        float time;
    } cases[] = {
        {false, 1.0f, 1.5f, true, 1.5f},
        {false, 1.0f, 2.0f, false, 0.0f}, // stopped at the end, back at 0
        {false, 2.0f, 0.75f, true, 1.5f},
        {false, 2.0f, 1.0f, false, 0.0f},
        {false, 0.5f, 3.0f, true, 1.5f},
        {true, 1.0f, 2.5f, true, 0.5f},
        {true, 1.5f, 3.0f, true, 0.5f}, // 4.5 s of clip: two passes and a quarter
        {false, -1.0f, 0.25f, false, 0.0f}, // backwards from the start runs off the clip
    };
    for (const Case& c : cases) {
        AudioPlayback playback = PlaybackOfTwoSeconds(c.loop, c.pitch);
        for (float t = 0.0f; t < c.seconds; t += 0.25f) playback.Advance(0.25f);
        EXPECT_EQ(playback.isPlaying(), c.playing) << c.loop << " " << c.pitch << " " << c.seconds;
        EXPECT_FLOAT_EQ(playback.time(), c.time) << c.loop << " " << c.pitch << " " << c.seconds;
        EXPECT_EQ(playback.timeSamples(), static_cast<int32_t>(c.time * 8000));
    }
}

TEST(AudioPlaybackTest, PauseHoldsTimeStopRewindsAndPlayRestarts) {
    AudioPlayback playback = PlaybackOfTwoSeconds(false, 1.0f);
    playback.Advance(0.5f);
    playback.Pause();
    playback.Advance(1.0f);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_TRUE(playback.isPaused());
    EXPECT_FLOAT_EQ(playback.time(), 0.5f);
    playback.UnPause();
    playback.Advance(0.25f);
    EXPECT_FLOAT_EQ(playback.time(), 0.75f);
    playback.Play(); // over again
    EXPECT_FLOAT_EQ(playback.time(), 0.0f);
    playback.Stop();
    playback.timeSamples(4000); // a time set while stopped is where Play starts
    playback.Play();
    playback.Advance(0.25f);
    EXPECT_FLOAT_EQ(playback.time(), 0.75f);
}

TEST(AudioPlaybackTest, NothingPlaysWithoutAClip) {
    AudioPlayback playback;
    playback.Play();
    playback.Advance(1.0f);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_EQ(playback.timeSamples(), 0);
}

} // namespace
} // namespace engine
