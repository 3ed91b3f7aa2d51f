#pragma once
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

// The engine's sound out. Once started, at the start of every frame (before anything of
// the frame has run) the mixer renders the frame's unscaled time of what the audio sources
// play, counted from the start so that rounding never drifts, and hands the block to every
// sink: a sound card, a recording. Until it is started nothing is mixed.
class AudioOutput {
public:
    // Interleaved stereo 16-bit frames at sampleRate().
    using Sink = std::function<void(std::span<const int16_t> stereo)>;

    // Mixes at sampleRate Hz from the next frame on.
    static void Start(int32_t sampleRate);
    static bool IsRunning();
    // 0 while not running.
    static int32_t sampleRate();
    static void AddSink(Sink sink);
    // Stops mixing and lets the sinks go.
    static void Stop();

    // Renders and hands out the frame's block (the frame loop calls it).
    static void Advance(float unscaledDeltaTime);
};

} // namespace engine
