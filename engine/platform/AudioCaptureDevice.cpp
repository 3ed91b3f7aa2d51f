#include "engine/platform/AudioCaptureDevice.h"

#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {

constexpr Uint16 kCaptureBlockFrames = 512;
// The rate the speech recogniser records at, for the check that a device is there.
constexpr int32_t kProbeFrequency = 16000;

} // namespace

AudioCaptureDevice::AudioCaptureDevice() : device_(std::make_unique<SdlAudio>()) {}

AudioCaptureDevice::~AudioCaptureDevice() { Close(); }

bool AudioCaptureDevice::Exists(std::string& error) {
    AudioCaptureDevice probe;
    return probe.Open(kProbeFrequency, error);
}

bool AudioCaptureDevice::Open(int32_t frequency, std::string& error) {
    Close();
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kCaptureBlockFrames;
    // No change allowed: SDL converts the hardware's format, channels and rate to these.
    *device_ = OpenSdlAudio(wanted, true, 0, "no microphone", error);
    return device_->sdl != nullptr;
}

void AudioCaptureDevice::Close() {
    CloseSdlAudio(*device_);
    *device_ = SdlAudio{};
}

std::size_t AudioCaptureDevice::queued() const {
    return device_->sdl ? device_->sdl->SDL_GetQueuedAudioSize(device_->id) / sizeof(float) : 0;
}

std::size_t AudioCaptureDevice::Take(std::span<float> out) {
    if (!device_->sdl || out.empty()) return 0;
    return device_->sdl->SDL_DequeueAudio(device_->id, out.data(), static_cast<Uint32>(out.size_bytes())) /
           sizeof(float);
}

} // namespace engine
