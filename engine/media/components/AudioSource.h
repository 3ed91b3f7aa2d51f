#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioPlayback.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Plays a clip on its object. The clip's clock runs with the engine's unscaled time (audio
// does not slow down with the time scale), honouring pitch, and halts while
// AudioListener::pause is set; a clip started during a frame begins at that frame's time, so
// the frame's step does not count for it. What the clocks say is what the mixer plays.
// playOnAwake starts the clip whenever the source is enabled; disabling it stops everything,
// one-shots included.
class AudioSource : public MonoBehaviour {
public:
    // A clip played once over the source's own, at the source's pitch when it began.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        double remaining; // seconds left at that pitch
        double speed;     // |pitch| when it began
        uint64_t id;      // unique among the source's one-shots
        int frame;        // the frame it began in

        // Seconds into the clip.
        double position() const;
    };

    ~AudioSource() override;

    // The sources that are enabled on active objects, oldest first: what the mixer hears.
    static const std::vector<AudioSource*>& enabledSources();

    std::shared_ptr<AudioClip> clip() const { return playback_.clip(); }
    // A new clip stops the source's own playback (one-shots go on).
    void clip(std::shared_ptr<AudioClip> value) { playback_.clip(std::move(value)); }

    // 0..1; values outside are clamped.
    float volume() const { return volume_; }
    void volume(float value);
    // -3..3; values outside are clamped.
    float pitch() const { return playback_.pitch(); }
    void pitch(float value);
    bool loop() const { return playback_.loop(); }
    void loop(bool value) { playback_.loop(value); }
    bool mute() const { return mute_; }
    void mute(bool value) { mute_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }
    // Data only: 0 (2D) .. 1 (3D), and 0 (highest) .. 256 (lowest).
    float spatialBlend() const { return spatialBlend_; }
    void spatialBlend(float value);
    int32_t priority() const { return priority_; }
    void priority(int32_t value);

    float time() const { return playback_.time(); }
    void time(float seconds) { playback_.time(seconds); }
    int32_t timeSamples() const { return playback_.timeSamples(); }
    void timeSamples(int32_t samples) { playback_.timeSamples(samples); }

    // The clip (or a delayed start of it) or a one-shot is under way and not paused.
    bool isPlaying() const;

    void Play();
    // Plays the clip once `delay` seconds have passed; counts as playing meanwhile.
    void PlayDelayed(float delay);
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once over whatever plays, at volume x volumeScale, without touching `clip`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // One-shots still sounding.
    std::size_t oneShotCount() const { return oneShots_.size(); }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Paused: neither the clip nor a one-shot runs.
    bool paused() const { return paused_; }
    // The source's own clip runs (started, not paused, not waiting for a delayed start).
    bool clipPlaying() const { return !paused_ && playback_.isPlaying(); }
    // Seconds into the clip, unrounded.
    double playbackPosition() const { return playback_.position(); }

    // Advances the clip and the one-shots by dt seconds, except those started in this frame
    // (the frame loop does this in Update).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioPlayback playback_;
    std::vector<OneShot> oneShots_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    int32_t priority_ = 128;
    double delay_ = 0.0;   // seconds until a delayed Play
    bool delayed_ = false; // a PlayDelayed is pending
    int playFrame_ = -1;   // the frame of the last Play or PlayDelayed
    bool paused_ = false;
    uint64_t nextShotId_ = 1;
};

} // namespace engine
