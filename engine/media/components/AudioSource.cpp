/*
 * Keeps two kinds of clock per source: playback_ for its own clip, and a countdown of remaining
 * seconds for each one-shot. Play, PlayDelayed and PlayOneShot set these up and note the frame;
 * Advance, called from Update unless the listener is paused, moves them on. While paused_ is set,
 * Advance moves neither kind. OnEnable and OnDisable keep the shared list of enabled sources.
 */
#include "engine/media/components/AudioSource.h"

#include "engine/core/EngineServices.h"
#include "engine/core/Time.h"
#include "engine/media/components/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<AudioSource*>& Enabled() {
    static std::vector<AudioSource*> sources;
    return sources;
}

[[maybe_unused]] const bool audioSourceRegistered =
    EngineServices::Register({.name = "AudioSource", .order = 80, .reset = [] { Enabled().clear(); }});

} // namespace

// remaining is real time, so it is scaled by speed to get clip time. A 2 s clip at speed 2 starts
// with 1 s remaining; with 0.75 s left the position is 2 - 1.5 = 0.5 s.
double AudioSource::OneShot::position() const {
    return static_cast<double>(clip->samples()) / clip->frequency() - remaining * speed;
}

AudioSource::~AudioSource() { std::erase(Enabled(), this); }

const std::vector<AudioSource*>& AudioSource::enabledSources() { return Enabled(); }

void AudioSource::volume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::pitch(float value) { playback_.pitch(std::clamp(value, -3.0f, 3.0f)); }

void AudioSource::spatialBlend(float value) { spatialBlend_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::priority(int32_t value) { priority_ = std::clamp(value, 0, 256); }

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return playback_.isPlaying() || delayed_ || !oneShots_.empty();
}

void AudioSource::Play() {
    playFrame_ = Time::frameCount();
    delayed_ = false;
    paused_ = false;
    playback_.Play();
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip()) return;
    playback_.Stop();
    playFrame_ = Time::frameCount();
    paused_ = false;
    delayed_ = true;
    delay_ = std::max(0.0f, delay);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused_ = true;
    playback_.Pause();
}

void AudioSource::UnPause() {
    paused_ = false;
    playback_.UnPause();
}

void AudioSource::Stop() {
    playback_.Stop();
    oneShots_.clear();
    delayed_ = false;
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    double seconds = static_cast<double>(oneShot->samples()) / oneShot->frequency();
    // A negative pitch counts by its size, so a one-shot at -2 lasts as long as one at 2.
    double speed = std::abs(pitch());
    if (speed <= 0.0) return; // a source at pitch 0 never gets through a clip
    paused_ = false;
    oneShots_.push_back({std::move(oneShot), volumeScale, seconds / speed, speed, nextShotId_++, Time::frameCount()});
}

void AudioSource::Advance(float dt) {
    if (paused_ || dt <= 0.0f) return;
    // What started in this frame begins at the frame's time: the frame's step is not its.
    const int frame = Time::frameCount();
    if (playFrame_ != frame) {
        // With a delay of 0.05 s and steps of 0.02 s, the third step leaves delay_ at -0.01, so
        // the clip starts and is at once moved on by 0.01 s.
        if (!delayed_) {
            playback_.Advance(dt);
        } else if ((delay_ -= dt) <= 0.0) {
            delayed_ = false;
            playback_.Play();
            playback_.Advance(static_cast<float>(-delay_)); // the part of the step after the delay
        }
    }
    for (OneShot& shot : oneShots_)
        if (shot.frame != frame) shot.remaining -= dt;
    // The small margin ends shots whose countdown misses zero by rounding.
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 1e-9; });
}

void AudioSource::OnEnable() {
    Enabled().push_back(this);
    if (playOnAwake_ && clip()) Play();
}

void AudioSource::OnDisable() {
    std::erase(Enabled(), this);
    Stop();
}

void AudioSource::Update() {
    if (!AudioListener::pause()) Advance(Time::unscaledDeltaTime());
}

} // namespace engine
