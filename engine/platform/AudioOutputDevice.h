#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct SdlAudio;

// The desktop's default sound output (SDL2, loaded when it opens). It plays the blocks of
// interleaved stereo 16-bit frames it is given on its own clock, a short lead behind: when
// its queue has run dry (at the start, after a long frame) that lead goes in front as
// silence, and what comes faster than it plays (a fixed step faster than real time) is left
// out once kMaxQueued waits. Main thread only.
class AudioOutputDevice {
public:
    static constexpr double kLead = 0.05;      // seconds
    static constexpr double kMaxQueued = 0.25; // seconds

    ~AudioOutputDevice();
    AudioOutputDevice(const AudioOutputDevice&) = delete;
    AudioOutputDevice& operator=(const AudioOutputDevice&) = delete;

    // The default output device at about `frequency` Hz (it may choose another rate:
    // sampleRate()); null with `error` set when there is none.
    static std::unique_ptr<AudioOutputDevice> Open(int32_t frequency, std::string& error);

    int32_t sampleRate() const;
    // SDL's name of the sound system it plays on ("pulseaudio", "alsa", "disk", ...).
    const std::string& driver() const { return driver_; }

    void Play(std::span<const int16_t> stereo);
    // Frames waiting to be played.
    std::size_t queued() const;

private:
    AudioOutputDevice(std::unique_ptr<SdlAudio> device, std::string driver);

    std::unique_ptr<SdlAudio> device_;
    std::string driver_;
};

} // namespace engine
