/*
 * Moves a playback time forward while playing and decides in Advance whether the end stops it or
 * wraps it.
 */
#include "engine/media/VideoClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VideoClock::SetMedia(const VideoMediaInfo& info) {
    Stop();
    length_ = info.duration;
    frameRate_ = info.frameRate;
    frameCount_ = info.frameCount;
}

int64_t VideoClock::frame() const {
    // At the very end the product is one past the last frame: 2 s at 25 frames per second gives
    // 50, clamped to 49 of 50 frames.
    auto frame = static_cast<int64_t>(std::floor(time_ * frameRate_));
    return frameCount_ > 0 ? std::clamp<int64_t>(frame, 0, frameCount_ - 1) : frame;
}

void VideoClock::Play() {
    if (length_ > 0.0 && time_ >= length_) time_ = 0.0;
    playing_ = true;
    paused_ = false;
}

void VideoClock::Pause() {
    // A stopped clock does not become paused, and pausing twice keeps it paused.
    paused_ = playing_ || paused_;
    playing_ = false;
}

void VideoClock::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void VideoClock::Seek(double seconds) { time_ = std::clamp(seconds, 0.0, std::max(length_, 0.0)); }

VideoClockStep VideoClock::Advance(double dt) {
    VideoClockStep step;
    if (!playing_) return step;
    time_ += dt * std::max(playbackSpeed_, 0.0f);
    // Without a known length there is no end to reach, and time just runs on.
    if (length_ <= 0.0 || time_ < length_) return step;
    if (isLooping_) {
        // One long step can pass the end several times: length 4 and time 8.5 give 2 passes and
        // leave 0.5.
        double passes = std::floor(time_ / length_);
        time_ -= passes * length_;
        step.loopPointsReached = static_cast<int32_t>(passes);
        step.wrapped = true;
    } else {
        time_ = length_;
        playing_ = false;
        step.loopPointsReached = 1;
    }
    return step;
}

} // namespace engine
