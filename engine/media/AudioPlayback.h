#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// The playback clock of one audio source: where in its clip it is and whether it runs.
// Time advances by dt x pitch; a negative pitch runs backwards. A non-looping playback stops
// when it runs off either end of the clip (and its time returns to 0); a looping one wraps.
class AudioPlayback {
public:
    std::shared_ptr<AudioClip> clip() const { return clip_; }
    // A new clip stops the playback.
    void clip(std::shared_ptr<AudioClip> value);
    float pitch() const { return pitch_; }
    void pitch(float value) { pitch_ = value; }
    bool loop() const { return loop_; }
    void loop(bool value) { loop_ = value; }

    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }

    // Seconds into the clip; setting clamps to the clip.
    float time() const { return static_cast<float>(time_); }
    // The same, unrounded.
    double position() const { return time_; }
    void time(float seconds);
    // Frames into the clip.
    int32_t timeSamples() const;
    void timeSamples(int32_t samples);

    // Starts the clip: over again when it was playing or paused, else from the time last set
    // (0 after a stop). Nothing happens without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();

    void Advance(float dt);

private:
    double Length() const;

    std::shared_ptr<AudioClip> clip_;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
};

} // namespace engine
