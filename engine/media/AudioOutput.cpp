/*
 * Keeps one shared output state and turns frame times into blocks of mixed sound. Advance adds up
 * the time, works out how many frames are due in total, renders only those not yet handed out and
 * passes them to the sinks in the order they were added.
 */
#include "engine/media/AudioOutput.h"

#include "engine/core/EngineServices.h"
#include "engine/media/AudioMixer.h"

#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct OutputState {
    // Empty means not running; Start fills it and Reset empties it.
    std::optional<AudioMixer> mixer;
    std::vector<AudioOutput::Sink> sinks;
    double elapsed = 0.0; // seconds mixed for
    int64_t rendered = 0; // frames handed out
    std::vector<int16_t> block;
};

OutputState& SharedOutput() {
    static OutputState state;
    return state;
}

void Reset() { SharedOutput() = OutputState{}; }

} // namespace

// Restarts the count at zero but leaves the sinks in place, so they may be added before or after
// starting.
void AudioOutput::Start(int32_t sampleRate) {
    OutputState& s = SharedOutput();
    s.mixer.emplace(sampleRate);
    s.elapsed = 0.0;
    s.rendered = 0;
}

bool AudioOutput::IsRunning() { return SharedOutput().mixer.has_value(); }

int32_t AudioOutput::sampleRate() { return SharedOutput().mixer ? SharedOutput().mixer->sampleRate() : 0; }

void AudioOutput::AddSink(Sink sink) { SharedOutput().sinks.push_back(std::move(sink)); }

void AudioOutput::Stop() { Reset(); }

void AudioOutput::Advance(float unscaledDeltaTime) {
    OutputState& s = SharedOutput();
    if (!s.mixer || unscaledDeltaTime <= 0.0f) return;
    s.elapsed += unscaledDeltaTime;
    // Rounded, so that the error of summed single-precision frame times never loses a frame.
    const int64_t due = std::llround(s.elapsed * s.mixer->sampleRate());
    if (due <= s.rendered) return;
    // Two values per frame: at 48000 Hz, a first frame of 1/60 s makes 800 frames due, a block of
    // 1600 values.
    s.block.resize(static_cast<std::size_t>(due - s.rendered) * 2);
    s.rendered = due;
    s.mixer->Render(s.block);
    // The block is reused by the next Advance, so a sink must copy what it wants to keep.
    for (const Sink& sink : s.sinks) sink(s.block);
}

namespace {

[[maybe_unused]] const bool audioOutputRegistered = EngineServices::Register(
    {.name = "AudioOutput", .order = 75, .reset = &Reset, .beginFrame = &AudioOutput::Advance, .shutdown = &Reset});

} // namespace

} // namespace engine
