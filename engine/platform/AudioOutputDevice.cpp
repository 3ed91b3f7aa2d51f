#include "engine/platform/AudioOutputDevice.h"

#include "engine/platform/SdlLibrary.h"

#include <vector>

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(int16_t);
constexpr Uint16 kBlockFrames = 1024;

} // namespace

AudioOutputDevice::AudioOutputDevice(const Sdl& sdl, uint32_t id, int32_t sampleRate, std::string driver)
    : sdl_(sdl), id_(id), sampleRate_(sampleRate), driver_(std::move(driver)) {}

AudioOutputDevice::~AudioOutputDevice() {
    sdl_.SDL_CloseAudioDevice(id_);
    QuitSdlSubSystem(sdl_, SDL_INIT_AUDIO);
}

std::unique_ptr<AudioOutputDevice> AudioOutputDevice::Open(int32_t frequency, std::string& error) {
    const Sdl* sdl = LoadSdl(error);
    if (!sdl) {
        error = "no sound output: " + error;
        return nullptr;
    }
    if (!InitSdlSubSystem(*sdl, SDL_INIT_AUDIO, "no sound output", error)) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBlockFrames;
    SDL_AudioSpec obtained{};
    // No callback: the blocks are queued from the main thread. SDL converts the format and
    // channels for the hardware; only the rate may differ, and the mixer follows it.
    const SDL_AudioDeviceID id =
        sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        error = std::string("no sound output: ") + sdl->SDL_GetError();
        QuitSdlSubSystem(*sdl, SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = sdl->SDL_GetCurrentAudioDriver();
    std::unique_ptr<AudioOutputDevice> device(new AudioOutputDevice(*sdl, id, obtained.freq, driver ? driver : ""));
    sdl->SDL_PauseAudioDevice(id, 0);
    return device;
}

std::size_t AudioOutputDevice::queued() const { return sdl_.SDL_GetQueuedAudioSize(id_) / kFrameBytes; }

void AudioOutputDevice::Play(std::span<const int16_t> stereo) {
    const std::size_t waiting = queued();
    if (waiting > static_cast<std::size_t>(kMaxQueued * sampleRate_)) return;
    if (waiting == 0) {
        const std::vector<int16_t> lead(static_cast<std::size_t>(kLead * sampleRate_) * kChannels, 0);
        sdl_.SDL_QueueAudio(id_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(int16_t)));
    }
    sdl_.SDL_QueueAudio(id_, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(int16_t)));
}

} // namespace engine
