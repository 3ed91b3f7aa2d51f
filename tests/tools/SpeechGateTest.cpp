// The recogniser's gate: a recording's stretches far quieter than its loudest frame are made silent,
// but for a few frames beside louder ones.
#include "tools/standin/SpeechGate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tools_testing {
namespace {

using standin::Gated;
using standin::kGateFrame;
using standin::kGateHangoverAfter;
using standin::kGateHangoverBefore;
using standin::kGateMargin;

// `frames` 10 ms frames of a 1 kHz tone whose level lies `below` dB under a loud one's.
std::vector<std::int16_t> GateTone(std::size_t frames, double below) {
    std::vector<std::int16_t> samples(frames * kGateFrame);
    const double amplitude = 16000.0 * std::pow(10.0, -below / 20.0);
    for (std::size_t n = 0; n < samples.size(); ++n)
        samples[n] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * n / 16.0)));
    return samples;
}

std::vector<std::int16_t> GateJoined(std::initializer_list<std::vector<std::int16_t>> parts) {
    std::vector<std::int16_t> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Whether each frame of the gated recording still holds anything.
std::vector<bool> KeptFrames(const std::vector<std::int16_t>& gated) {
    std::vector<bool> kept;
    for (std::size_t f = 0; f * kGateFrame < gated.size(); ++f) {
        bool any = false;
        for (std::size_t n = f * kGateFrame; n < std::min(gated.size(), (f + 1) * kGateFrame); ++n)
            any = any || gated[n] != 0;
        kept.push_back(any);
    }
    return kept;
}

// A quiet stretch before, between and after loud ones: just above the margin it stays whole (a
// soft consonant), just below it is made silent but for the hangover beside the loud frames.
TEST(SpeechGateTest, AStretchBelowTheMarginIsSilencedButBesideLouderFrames) {
    constexpr std::size_t kQuiet = 10, kLoud = 5;
    for (const double below : {kGateMargin - 1.0, kGateMargin + 1.0}) {
        const auto recording = GateJoined({GateTone(kQuiet, below), GateTone(kLoud, 0.0), GateTone(kQuiet, below),
                                           GateTone(kLoud, 0.0), GateTone(kQuiet, below)});
        const auto gated = Gated(recording);
        ASSERT_EQ(gated.size(), recording.size());
        std::vector<bool> expected;
        for (const std::size_t part : {kQuiet, kLoud, kQuiet, kLoud, kQuiet})
            for (std::size_t f = 0; f < part; ++f) expected.push_back(true);
        if (below > kGateMargin) {
            // Silent: each quiet stretch's frames farther than the hangover from a loud frame.
            const std::size_t starts[] = {0, kQuiet + kLoud, 2 * (kQuiet + kLoud)};
            for (std::size_t s = 0; s < 3; ++s)
                for (std::size_t f = 0; f < kQuiet; ++f) {
                    const bool afterLoud = s > 0 && f < kGateHangoverAfter;
                    const bool beforeLoud = s < 2 && f >= kQuiet - kGateHangoverBefore;
                    expected[starts[s] + f] = afterLoud || beforeLoud;
                }
        }
        EXPECT_EQ(KeptFrames(gated), expected) << below << " dB below";
        // What is kept is kept as it was.
        for (std::size_t n = 0; n < gated.size(); ++n)
            if (gated[n] != 0) {
                ASSERT_EQ(gated[n], recording[n]) << n;
            }
    }
}

TEST(SpeechGateTest, SilenceAndARecordingShorterThanAFrameStayAsTheyAre) {
    EXPECT_EQ(Gated(std::vector<std::int16_t>(4000, 0)), std::vector<std::int16_t>(4000, 0));
    const std::vector<std::int16_t> short_ = {5, -300, 1200};
    EXPECT_EQ(Gated(short_), short_);
}

} // namespace
} // namespace tools_testing
