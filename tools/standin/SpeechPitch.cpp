#include "tools/standin/SpeechPitch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace standin {

namespace {

// The recording is heard at half its rate (8 kHz, each two samples averaged), in 40 ms windows
// every 20 ms: enough for a voice's pitch at a small part of the search's cost.
constexpr int kRate = 8000;
constexpr std::size_t kWindow = kRate / 25;
constexpr std::size_t kStep = kRate / 50;
// The pitches looked for: a low man's voice to a small child's.
constexpr std::size_t kShortestLag = kRate / 500, kLongestLag = kRate / 70;
// A window is voiced when it is at least this loud against the recording's loudest window and
// repeats itself this closely at its best lag (normalised correlation).
constexpr double kLeastLoudness = 0.05;
constexpr double kLeastCorrelation = 0.7;
// Of the lags that correlate nearly as well as the best, the shortest is the pitch's period:
// a voice repeats itself at twice its period as well as at it.
constexpr double kNearlyBest = 0.9;

// The warp is (pitch / kUnwarpedPitch) to this power: espeak-ng's men's and plain voices lie below
// 120 Hz and are heard as they are, its female variants at 165 to 190 Hz, heard warped by 1.1 to
// 1.15 (the third female voice's misses fell by a sixth).
constexpr double kWarpPerPitch = 0.4;
constexpr double kMostWarp = 1.3;
constexpr double kWarpSteps = 20.0; // per unit of the factor

} // namespace

double VoicePitch(std::span<const std::int16_t> samples) {
    std::vector<double> half(samples.size() / 2);
    for (std::size_t i = 0; i < half.size(); ++i) half[i] = (samples[2 * i] + samples[2 * i + 1]) / 2.0;
    if (half.size() < kWindow + kLongestLag) return 0.0;
    std::vector<double> energies;
    for (std::size_t at = 0; at + kWindow + kLongestLag <= half.size(); at += kStep) {
        double energy = 0.0;
        for (std::size_t n = at; n < at + kWindow; ++n) energy += half[n] * half[n];
        energies.push_back(energy);
    }
    const double loudest = *std::max_element(energies.begin(), energies.end());
    std::vector<double> pitches;
    std::vector<double> correlation(kLongestLag + 1);
    for (std::size_t w = 0; w < energies.size(); ++w) {
        if (energies[w] <= 0.0 || energies[w] < kLeastLoudness * loudest) continue;
        const std::size_t at = w * kStep;
        double best = 0.0;
        for (std::size_t lag = kShortestLag; lag <= kLongestLag; ++lag) {
            double product = 0.0, shifted = 0.0;
            for (std::size_t n = at; n < at + kWindow; ++n) {
                product += half[n] * half[n + lag];
                shifted += half[n + lag] * half[n + lag];
            }
            correlation[lag] = shifted > 0.0 ? product / std::sqrt(energies[w] * shifted) : 0.0;
            best = std::max(best, correlation[lag]);
        }
        if (best < kLeastCorrelation) continue;
        for (std::size_t lag = kShortestLag + 1; lag < kLongestLag; ++lag)
            if (correlation[lag] >= kNearlyBest * best && correlation[lag] >= correlation[lag - 1] &&
                correlation[lag] >= correlation[lag + 1]) {
                pitches.push_back(static_cast<double>(kRate) / static_cast<double>(lag));
                break;
            }
    }
    if (pitches.empty()) return 0.0;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

double VoiceWarp(double pitch) {
    if (pitch <= kUnwarpedPitch) return 1.0;
    return std::round(std::min(kMostWarp, std::pow(pitch / kUnwarpedPitch, kWarpPerPitch)) * kWarpSteps) / kWarpSteps;
}

} // namespace standin
