// The recogniser's estimate of a voice's pitch, and the warp it hears a voice of that pitch with.
#include "tools/standin/SpeechPitch.h"
#include "tools/standin/SpeechSynthesiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tools_testing {
namespace {

using standin::SpeechSynthesiser;
using standin::VoicePitch;
using standin::VoiceWarp;

// Half a second of a voiced sound at `pitch` (Hz), 16 kHz: each period a pulse that rings at 700
// and 1200 Hz and dies away, as the vocal tract rings to each of the glottis's pulses.
std::vector<std::int16_t> Voiced(double pitch) {
    std::vector<std::int16_t> samples(8000);
    const double period = 16000.0 / pitch;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double t = std::fmod(static_cast<double>(n), period) / 16000.0;
        const double ring = std::exp(-t * 400.0) *
                            (std::sin(2 * std::numbers::pi * 700 * t) + std::sin(2 * std::numbers::pi * 1200 * t));
        samples[n] = static_cast<std::int16_t>(8000.0 * ring);
    }
    return samples;
}

TEST(SpeechPitchTest, AVoicedSoundHasItsPitchAndNoiseOrSilenceHasNone) {
    for (double pitch : {90.0, 130.0, 200.0, 300.0})
        EXPECT_NEAR(VoicePitch(Voiced(pitch)), pitch, pitch * 0.03) << pitch;
    EXPECT_EQ(VoicePitch(std::vector<std::int16_t>(8000, 0)), 0.0);
    std::vector<std::int16_t> noise(8000);
    std::uint32_t state = 1;
    for (std::int16_t& sample : noise) {
        state = state * 1103515245u + 12345u;
        sample = static_cast<std::int16_t>(static_cast<int>(state >> 16 & 0x1FFF) - 4096);
    }
    EXPECT_EQ(VoicePitch(noise), 0.0);
    EXPECT_EQ(VoicePitch(std::vector<std::int16_t>(100, 1000)), 0.0) << "shorter than one window";
}

TEST(SpeechPitchTest, AVoiceIsWarpedOnlyAboveAMansPitchAndNoFurtherThanAChilds) {
    const struct {
        double pitch, warp;
    } cases[] = {{0.0, 1.0},   {100.0, 1.0},  {130.0, 1.0}, {145.0, 1.05},
                 {167.0, 1.1}, {190.0, 1.15}, {250.0, 1.3}, {400.0, 1.3}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(VoiceWarp(c.pitch), c.warp) << c.pitch;
}

// espeak-ng's male and plain voices are heard as they are, its female ones warped.
TEST(SpeechPitchTest, EspeakNgsMenAreHeardAsTheyAreAndItsWomenWarped) {
    SpeechSynthesiser synthesiser;
    const struct {
        const char* locale;
        SpeechSynthesiser::Voice voice;
        bool warped;
    } cases[] = {
        {"en-US", {"", 175, 50}, false},  {"en-GB", {"", 175, 50}, false},  {"en-US", {"m1", 140, 50}, false},
        {"en-US", {"f1", 140, 50}, true}, {"en-US", {"f3", 175, 50}, true},
    };
    for (const auto& c : cases) {
        const auto spoken = synthesiser.Speak("the big red ball", c.locale, c.voice);
        ASSERT_TRUE(spoken);
        const auto samples = SpeechSynthesiser::Resample(*spoken, SpeechSynthesiser::kSampleRate, 16000);
        EXPECT_EQ(VoiceWarp(VoicePitch(samples)) > 1.0, c.warped) << c.voice.variant << ": " << VoicePitch(samples);
    }
}

} // namespace
} // namespace tools_testing
