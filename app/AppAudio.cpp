/*
 * Sets up, feeds and shuts down a run's sound. Start opens the devices and the recording, then
 * hooks each one that opened to the engine's mix as a sink. Finish undoes this in reverse,
 * stopping the mix before the things it writes to go away.
 */
#include "app/AppAudio.h"

#include "engine/core/Debug.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/DeviceCapture.h"
#include "engine/media/Microphone.h"
#include "engine/platform/AudioCaptureDevice.h"
#include "engine/platform/AudioOutputDevice.h"

#include <cstdio>

namespace vorlex {

// Only a reference to the options is kept, so they must outlive this object.
AppAudio::AppAudio(const AppOptions& options) : options_(options) {}

// Covers runs that return before calling Finish; after a normal Finish the recording is already
// closed, so nothing is logged twice.
AppAudio::~AppAudio() { Finish(); }

void AppAudio::StartDevices() {
    std::string error;
    output_ = engine::AudioOutputDevice::Open(kSampleRate, error);
    if (output_)
        engine::Debug::Log("[Audio] sound output on " + output_->driver() + " at " +
                           std::to_string(output_->sampleRate()) + " Hz");
    else engine::Debug::LogWarning("[Audio] " + error);
    if (engine::AudioCaptureDevice::Exists(error)) {
        engine::Microphone::captureSource(
            std::make_shared<engine::DeviceCapture>(std::make_unique<engine::AudioCaptureDevice>()));
        engine::Debug::Log("[Audio] the microphone hears the default capture device");
    } else {
        engine::Microphone::deviceAvailable(false);
        engine::Debug::LogWarning("[Audio] " + error);
    }
}

bool AppAudio::Start(std::string& error) {
    if (options_.window || options_.audio) StartDevices();
    // Device and file share one mix, so the file takes the device's actual rate: an output opened
    // at 44100 Hz gives a 44100 Hz recording.
    const int rate = output_ ? output_->sampleRate() : kSampleRate;
    if (!options_.recordAudioFile.empty()) {
        if (!recording_.Open(options_.recordAudioFile, rate, 2, error)) return false;
        engine::Debug::Log("[Audio] recording the sound to " + options_.recordAudioFile);
    }
    if (!output_ && !recording_.IsOpen()) return true;
    engine::AudioOutput::Start(rate);
    // The sink holds a bare pointer while output_ keeps ownership, so Finish must stop the mix
    // before resetting output_.
    if (output_) engine::AudioOutput::AddSink([device = output_.get()](auto block) { device->Play(block); });
    if (recording_.IsOpen()) engine::AudioOutput::AddSink([this](auto block) { recording_.Write(block); });
    return true;
}

void AppAudio::Finish() {
    engine::AudioOutput::Stop();
    output_.reset();
    if (!recording_.IsOpen()) return;
    // Frames divided by rate, for example 96000 / 48000 is logged as 2.00 s.
    const double seconds = static_cast<double>(recording_.frames()) / recording_.sampleRate();
    if (!recording_.Close()) {
        engine::Debug::LogError("[Audio] the recording " + options_.recordAudioFile + " could not be written");
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    engine::Debug::Log("[Audio] recorded " + std::string(text) + " s of sound to " + options_.recordAudioFile);
}

} // namespace vorlex
