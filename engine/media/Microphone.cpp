/*
 * Keeps one recording for the whole engine and fills its clip from a capture source as frame time
 * passes. Start opens the source and makes the clip, Advance works out how many samples are due
 * and writes them at the current position, and EndRecording closes the source again. All of them
 * work on one shared state. The registration at the end has the engine call Advance at the
 * beginning of a frame and Reset on reset and shutdown.
 */
#include "engine/media/Microphone.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct MicrophoneState {
    bool available = true;
    std::shared_ptr<CaptureSource> source = std::make_shared<SilentCapture>();
    std::shared_ptr<AudioClip> clip;
    bool recording = false;
    bool loop = false;
    int32_t position = 0;
    double elapsed = 0.0;   // seconds recorded
    int64_t captured = 0;   // frames taken from the source
};

// Made on first use, so it is ready even for a call during static initialisation.
MicrophoneState& SharedMicrophone() {
    static MicrophoneState state;
    return state;
}

// The recording under way ends and its source lets the device go.
void EndRecording() {
    MicrophoneState& s = SharedMicrophone();
    if (!s.recording) return;
    s.recording = false;
    s.source->End();
}

// False for every name while the device is unavailable, which makes the calls that take a name
// fail or do nothing then.
bool IsDevice(std::string_view name) {
    return SharedMicrophone().available && (name.empty() || name == Microphone::kDefaultDevice);
}

} // namespace

std::vector<std::string> Microphone::devices() {
    if (!SharedMicrophone().available) return {};
    return {std::string(kDefaultDevice)};
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int32_t lengthSec,
                                             int32_t frequency) {
    if (!IsDevice(deviceName)) {
        Debug::LogError("Microphone.Start: no microphone device named '" + std::string(deviceName) + "'");
        return nullptr;
    }
    // Multiplied in 64 bits so that the range check sees the true product: 50000 s at 48000 Hz is
    // 2.4 billion frames, more than a clip's 32-bit size can hold.
    int64_t frames = static_cast<int64_t>(lengthSec) * frequency;
    if (lengthSec <= 0 || frequency <= 0 || frames > INT32_MAX) {
        Debug::LogError("Microphone.Start: invalid length " + std::to_string(lengthSec) + " s at " +
                        std::to_string(frequency) + " Hz");
        return nullptr;
    }
    MicrophoneState& s = SharedMicrophone();
    // The old recording ends first because both use the same source, which has to be closed before
    // it begins again. If Begin then fails, the old recording is over all the same.
    EndRecording();
    std::string error;
    if (!s.source->Begin(frequency, error)) {
        Debug::LogError("Microphone.Start: " + error);
        return nullptr;
    }
    auto clip = AudioClip::Create("Microphone", static_cast<int32_t>(frames), 1, frequency, false);
    s.clip = clip;
    s.recording = true;
    s.loop = loop;
    s.position = 0;
    s.elapsed = 0.0;
    s.captured = 0;
    return clip;
}

void Microphone::End(std::string_view deviceName) {
    if (IsDevice(deviceName)) EndRecording();
}

bool Microphone::IsRecording(std::string_view deviceName) {
    return IsDevice(deviceName) && SharedMicrophone().recording;
}

int32_t Microphone::GetPosition(std::string_view deviceName) {
    return IsRecording(deviceName) ? SharedMicrophone().position : 0;
}

void Microphone::Advance(float dt) {
    MicrophoneState& s = SharedMicrophone();
    if (!s.recording || dt <= 0.0f) return;
    const int32_t length = s.clip->samples();
    s.elapsed += dt;
    // Frames due are counted from the recording's start so that rounding never
    // drifts; the margin absorbs the error of summed single-precision frame times.
    auto due = static_cast<int64_t>(std::floor(s.elapsed * s.clip->frequency() + 1e-3));
    // A frame too short for one sample gives 0 here and writes nothing, but its time stays in
    // `elapsed` and counts towards the next one.
    int64_t count = due - s.captured;
    s.captured = due;
    // A non-looping recording takes only what still fits: at position 90 of 100, 30 due samples
    // become 10.
    if (!s.loop) count = std::min<int64_t>(count, length - s.position);
    if (count <= 0) return;

    std::vector<float> samples(static_cast<std::size_t>(count));
    // The whole count is read even when it exceeds the clip, so that the source moves on by as
    // much time as the recording does.
    s.source->Read(samples, s.clip->frequency());
    // Of more than a buffer's worth only the newest samples survive.
    int64_t kept = std::min<int64_t>(count, length);
    // Skips the slots of the dropped samples. In a looping clip of 100 at position 90 with 250
    // due, 100 are kept and both the start and the new position come to 40, where the oldest kept
    // sample lies.
    auto start = static_cast<int32_t>((s.position + count - kept) % length);
    s.clip->SetData(std::span<const float>(samples).last(static_cast<std::size_t>(kept)), start);
    s.position = static_cast<int32_t>((s.position + count) % length);
    // At least one sample was written, so position 0 can only mean that the clip has just been
    // filled.
    if (!s.loop && s.position == 0) EndRecording();
}

std::shared_ptr<CaptureSource> Microphone::captureSource() { return SharedMicrophone().source; }

void Microphone::captureSource(std::shared_ptr<CaptureSource> source) {
    MicrophoneState& s = SharedMicrophone();
    if (!source) source = std::make_shared<SilentCapture>();
    // Setting the same source again must not end and reopen it in the middle of a recording.
    if (source == s.source) return;
    // A recording under way goes on from the new source.
    std::string error;
    if (s.recording) {
        s.source->End();
        if (!source->Begin(s.clip->frequency(), error)) Debug::LogError("Microphone: " + error);
    }
    s.source = std::move(source);
}

void Microphone::deviceAvailable(bool available) {
    SharedMicrophone().available = available;
    // Goes to EndRecording directly, since End would turn the request down now that `available` is
    // false.
    if (!available) EndRecording();
}

void Microphone::Reset() {
    // The source has to be ended before the fresh state replaces it, or it would keep its device
    // open.
    EndRecording();
    SharedMicrophone() = MicrophoneState{};
}

namespace {

// The variable exists for its initialiser, which registers the service at program start.
[[maybe_unused]] const bool microphoneRegistered = EngineServices::Register({.name = "Microphone",
                                                                             .order = 70,
                                                                             .reset = &Microphone::Reset,
                                                                             .beginFrame = &Microphone::Advance,
                                                                             .shutdown = &Microphone::Reset});

} // namespace

} // namespace engine
