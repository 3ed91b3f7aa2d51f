/*
 * Opens SDL's default playback device and feeds it by queueing blocks. Open is the only way to get
 * an object and returns one only when SDL opened the device, so the other methods use it
 * unchecked. Play measures the queue first and decides from that whether to drop the block, put
 * silence ahead of it or just append it.
 */
#include "engine/platform/AudioOutputDevice.h"

#include "engine/platform/SdlLibrary.h"

#include <vector>

namespace engine {
namespace {

constexpr int kChannels = 2;
// A frame is two samples of two bytes, 4 bytes in all, so 9600 queued bytes are 2400 frames.
constexpr std::size_t kFrameBytes = kChannels * sizeof(int16_t);
constexpr Uint16 kOutputBlockFrames = 1024;

} // namespace

AudioOutputDevice::AudioOutputDevice(std::unique_ptr<SdlAudio> device, std::string driver)
    : device_(std::move(device)), driver_(std::move(driver)) {}

AudioOutputDevice::~AudioOutputDevice() { CloseSdlAudio(*device_); }

std::unique_ptr<AudioOutputDevice> AudioOutputDevice::Open(int32_t frequency, std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kOutputBlockFrames;
    // SDL converts the format and channels for the hardware; only the rate may differ, and
    // the mixer follows it.
    auto device = std::make_unique<SdlAudio>(
        OpenSdlAudio(wanted, false, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE, "no sound output", error));
    if (!device->sdl) return nullptr;
    const char* driver = device->sdl->SDL_GetCurrentAudioDriver();
    // The constructor is private, so std::make_unique could not call it. The name may be null,
    // from which no std::string may be built.
    return std::unique_ptr<AudioOutputDevice>(new AudioOutputDevice(std::move(device), driver ? driver : ""));
}

int32_t AudioOutputDevice::sampleRate() const { return device_->obtained.freq; }

std::size_t AudioOutputDevice::queued() const {
    return device_->sdl->SDL_GetQueuedAudioSize(device_->id) / kFrameBytes;
}

void AudioOutputDevice::Play(std::span<const int16_t> stereo) {
    const std::size_t waiting = queued();
    // The limit counts frames at the obtained rate: at 48000 Hz, 0.25 s are 12000 frames. A block
    // that passes may still take the queue beyond it.
    if (waiting > static_cast<std::size_t>(kMaxQueued * sampleRate())) return;
    const Sdl& sdl = *device_->sdl;
    if (waiting == 0) {
        // Cut to whole frames before the channels are multiplied in, so left and right stay
        // paired: 2400 frames at 48000 Hz are 4800 samples.
        const std::vector<int16_t> lead(static_cast<std::size_t>(kLead * sampleRate()) * kChannels, 0);
        sdl.SDL_QueueAudio(device_->id, lead.data(), static_cast<Uint32>(lead.size() * sizeof(int16_t)));
    }
    sdl.SDL_QueueAudio(device_->id, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(int16_t)));
}

} // namespace engine
