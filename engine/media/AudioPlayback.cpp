/*
 * Keeps a clip position in seconds as a double and moves it by Advance. playing_ is set only by
 * Play, which needs a clip, and changing the clip stops playback, so a running playback has a clip
 * to measure against.
 */
#include "engine/media/AudioPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

double AudioPlayback::Length() const {
    return clip_ ? static_cast<double>(clip_->samples()) / clip_->frequency() : 0.0;
}

void AudioPlayback::clip(std::shared_ptr<AudioClip> value) {
    Stop();
    clip_ = std::move(value);
}

void AudioPlayback::time(float seconds) { time_ = std::clamp(static_cast<double>(seconds), 0.0, Length()); }

int32_t AudioPlayback::timeSamples() const {
    return clip_ ? static_cast<int32_t>(std::floor(time_ * clip_->frequency())) : 0;
}

void AudioPlayback::timeSamples(int32_t samples) {
    if (clip_) time_ = std::clamp(samples, 0, clip_->samples()) / static_cast<double>(clip_->frequency());
}

void AudioPlayback::Play() {
    if (!clip_) return;
    // playing_ stays true during a pause, so Play restarts a paused clip while UnPause resumes it.
    if (playing_) time_ = 0.0;
    playing_ = true;
    paused_ = false;
}

// Pausing a stopped playback leaves paused_ false.
void AudioPlayback::Pause() { paused_ = playing_; }

void AudioPlayback::UnPause() { paused_ = false; }

void AudioPlayback::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioPlayback::Advance(float dt) {
    if (!isPlaying()) return;
    double length = Length();
    time_ += static_cast<double>(dt) * pitch_;
    if (time_ >= 0.0 && time_ < length) return;
    if (loop_) {
        // fmod keeps the sign of time_, hence the correction below. In a 2 s clip, 2.25 becomes
        // 0.25, while -0.25 stays negative and becomes 1.75.
        time_ = std::fmod(time_, length);
        if (time_ < 0.0) time_ += length;
    } else {
        Stop();
    }
}

} // namespace engine
