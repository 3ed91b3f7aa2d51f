/*
 * Measures sound held as plain samples: its loudness, its strongest frequency and where it starts
 * and stops. ChannelOf takes one channel out of a clip, and its result can be handed to the other
 * functions, which use the rate to turn sample indices into seconds or hertz.
 */
#include "tests/support/SoundAnalysis.h"

#include <cmath>
#include <numbers>

namespace testing_support {

std::vector<float> ChannelOf(const engine::AudioClip& clip, int32_t channel) {
    std::vector<float> interleaved(static_cast<std::size_t>(clip.samples()) * clip.channels());
    clip.GetData(interleaved, 0);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(clip.samples()));
    // The channels are interleaved: with 2 channels, channel 1 reads indices 1, 3, 5. The channel
    // must be from 0 to the channel count less one.
    for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size(); i += clip.channels())
        out.push_back(interleaved[i]);
    return out;
}

double Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double DominantFrequency(std::span<const float> samples, int32_t rate, double low, double high, double step) {
    double best = low;
    // Below the power of silence, so the first candidate is taken even then. The comparison is
    // strict, so on a tie the lower frequency stays.
    double bestPower = -1.0;
    for (double hz = low; hz <= high; hz += step) {
        // Goertzel's filter: the power of the one frequency.
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
        double previous = 0.0, beforePrevious = 0.0;
        for (float s : samples) {
            const double current = s + coefficient * previous - beforePrevious;
            beforePrevious = previous;
            previous = current;
        }
        const double power =
            previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

std::vector<Sound> SoundsIn(std::span<const float> samples, int32_t rate, float threshold, double gap) {
    std::vector<Sound> sounds;
    const auto joined = static_cast<std::size_t>(gap * rate);
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) <= threshold) continue;
        const double at = static_cast<double>(i) / rate;
        // At a rate of 8000 and a gap of 0.005, joined is 40: a loud sample 40 after the last one
        // extends the stretch, one 41 after it opens a new one.
        if (sounds.empty() || i - lastLoud > joined) sounds.push_back({at, at});
        // The end is exclusive, so a single loud sample lasts 1 / rate seconds, not zero.
        sounds.back().end = static_cast<double>(i + 1) / rate;
        lastLoud = i;
    }
    return sounds;
}

} // namespace testing_support
