#include "engine/platform/AudioCaptureDevice.h"

#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {

constexpr Uint16 kBlockFrames = 512;
// The rate the speech recogniser records at, for the check that a device is there.
constexpr int32_t kProbeFrequency = 16000;

} // namespace

AudioCaptureDevice::~AudioCaptureDevice() { Close(); }

bool AudioCaptureDevice::Exists(std::string& error) {
    AudioCaptureDevice probe;
    return probe.Open(kProbeFrequency, error);
}

bool AudioCaptureDevice::Open(int32_t frequency, std::string& error) {
    Close();
    const Sdl* sdl = LoadSdl(error);
    if (!sdl) {
        error = "no microphone: " + error;
        return false;
    }
    if (!InitSdlSubSystem(*sdl, SDL_INIT_AUDIO, "no microphone", error)) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBlockFrames;
    SDL_AudioSpec obtained{};
    // No callback: what it hears waits in SDL's queue until taken. No change allowed: SDL
    // converts the hardware's format, channels and rate to the ones asked for.
    const SDL_AudioDeviceID id = sdl->SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (id == 0) {
        error = std::string("no microphone: ") + sdl->SDL_GetError();
        QuitSdlSubSystem(*sdl, SDL_INIT_AUDIO);
        return false;
    }
    sdl_ = sdl;
    id_ = id;
    sdl->SDL_PauseAudioDevice(id, 0);
    return true;
}

void AudioCaptureDevice::Close() {
    if (!sdl_) return;
    sdl_->SDL_CloseAudioDevice(id_);
    QuitSdlSubSystem(*sdl_, SDL_INIT_AUDIO);
    sdl_ = nullptr;
    id_ = 0;
}

std::size_t AudioCaptureDevice::queued() const { return sdl_ ? sdl_->SDL_GetQueuedAudioSize(id_) / sizeof(float) : 0; }

std::size_t AudioCaptureDevice::Take(std::span<float> out) {
    if (!sdl_ || out.empty()) return 0;
    return sdl_->SDL_DequeueAudio(id_, out.data(), static_cast<Uint32>(out.size_bytes())) / sizeof(float);
}

} // namespace engine
