#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <span>
#include <vector>

namespace testing_support {

// One channel of a clip's samples.
std::vector<float> ChannelOf(const engine::AudioClip& clip, int32_t channel = 0);

double Rms(std::span<const float> samples);

// The frequency in [low, high], in steps of `step` Hz, at which the samples hold the most power.
double DominantFrequency(std::span<const float> samples, int32_t rate, double low = 50.0, double high = 4000.0,
                         double step = 1.0);

// A stretch of sound: seconds from the start of the samples.
struct Sound {
    double start = 0.0;
    double end = 0.0;
    double seconds() const { return end - start; }
};

// The stretches louder than `threshold`; quiet gaps shorter than `gap` seconds (a tone's
// zero crossings) join their neighbours.
std::vector<Sound> SoundsIn(std::span<const float> samples, int32_t rate, float threshold = 0.01f, double gap = 0.005);

} // namespace testing_support
