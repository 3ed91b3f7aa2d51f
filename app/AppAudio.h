#pragma once
#include "app/AppOptions.h"

#include "engine/media/WavWriter.h"

#include <memory>
#include <string>

namespace engine {
class AudioOutputDevice;
} // namespace engine

namespace vorlex {

// What the run plays and hears, as the options ask: with --window or --audio the sound of
// the audio sources plays on the default sound output and the microphone hears the default
// capture device (without one the microphone has no device); with --record-audio the same
// sound is written to a WAV file. Without those options nothing is mixed.
class AppAudio {
public:
    // The rate asked of the sound output, and the recording's rate without one.
    static constexpr int kSampleRate = 48000;

    explicit AppAudio(const AppOptions& options);
    ~AppAudio();
    AppAudio(const AppAudio&) = delete;
    AppAudio& operator=(const AppAudio&) = delete;

    // Opens the devices and the recording; false with `error` set when the recording cannot
    // be written. A missing device is logged as a warning and the run goes on without it.
    bool Start(std::string& error);
    // At exit: the mixing stops and the recording is completed.
    void Finish();

private:
    void StartDevices();

    const AppOptions& options_;
    std::unique_ptr<engine::AudioOutputDevice> output_;
    engine::WavWriter recording_;
};

} // namespace vorlex
