#pragma once
#include "engine/media/VideoMediaInfo.h"

#include <cstdint>

namespace engine {

// What one Advance of a video clock passed through.
struct VideoClockStep {
    // Times the end of the video (its loop point) was reached.
    int32_t loopPointsReached = 0;
    // The clock went back to the start to loop.
    bool wrapped = false;
};

// The playback clock of a video: time, frame and the loop point, driven by engine time.
// Reaching the end stops a non-looping clock at the last instant (Play then starts over);
// a looping one wraps and goes on, reporting each pass through the end.
class VideoClock {
public:
    // Takes the length, rate and frame count of newly prepared media; stops the clock.
    void SetMedia(const VideoMediaInfo& info);

    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    int64_t frameCount() const { return frameCount_; }
    bool isLooping() const { return isLooping_; }
    void isLooping(bool value) { isLooping_ = value; }
    // Negative speeds count as 0.
    float playbackSpeed() const { return playbackSpeed_; }
    void playbackSpeed(float value) { playbackSpeed_ = value; }

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    // The frame shown at the current time, within [0, frameCount).
    int64_t frame() const;

    void Play();
    void Pause();
    void Stop();
    // Moves to a time within [0, length].
    void Seek(double seconds);

    VideoClockStep Advance(double dt);

private:
    double length_ = 0.0;
    double frameRate_ = 0.0;
    int64_t frameCount_ = 0;
    bool isLooping_ = false;
    float playbackSpeed_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
};

} // namespace engine
