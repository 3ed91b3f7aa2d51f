/*
 * Silences the quiet frames of a recording in three passes: measure each frame's level, mark the
 * frames near a loud one, then zero the unmarked ones in a copy of the same length.
 */
#include "tools/standin/SpeechGate.h"

#include <algorithm>
#include <cmath>

namespace standin {

std::vector<std::int16_t> Gated(std::span<const std::int16_t> samples) {
    std::vector<std::int16_t> gated(samples.begin(), samples.end());
    const std::size_t frames = samples.size() / kGateFrame;
    // Under 160 samples there is no whole frame, and max_element below would have nothing to point
    // at.
    if (frames == 0) return gated;
    // Each frame's level (dB of its mean square; the last frame also holds the samples after it).
    std::vector<double> level(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        const auto frame = samples.subspan(f * kGateFrame, kGateFrame);
        double sum = 0.0;
        for (const std::int16_t sample : frame) sum += static_cast<double>(sample) * sample;
        // Adding 1 keeps an all-zero frame at 0 dB instead of minus infinity.
        level[f] = 10.0 * std::log10(sum / kGateFrame + 1.0);
    }
    const double least = *std::max_element(level.begin(), level.end()) - kGateMargin;
    std::vector<bool> kept(frames, false);
    // Both ends are clamped to the recording; a loud frame 10 keeps frames 7 to 12.
    for (std::size_t f = 0; f < frames; ++f)
        if (level[f] >= least)
            std::fill(kept.begin() + static_cast<std::ptrdiff_t>(f - std::min(f, kGateHangoverBefore)),
                      kept.begin() + static_cast<std::ptrdiff_t>(std::min(frames, f + kGateHangoverAfter + 1)), true);
    for (std::size_t f = 0; f < frames; ++f)
        if (!kept[f])
            std::fill(gated.begin() + static_cast<std::ptrdiff_t>(f * kGateFrame),
                      f + 1 == frames ? gated.end() : gated.begin() + static_cast<std::ptrdiff_t>((f + 1) * kGateFrame),
                      0);
    return gated;
}

} // namespace standin
