// The app's sound recorded as it plays: a run with --record-audio writes what its audio sources
// play into a WAV file as long as the run.
#include "tests/e2e/AppRun.h"

#include "engine/media/AudioDecoder.h"
#include "tests/support/SoundAnalysis.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace e2e {
namespace {

// A refused status request brings up the failure dialog during the start-up, which sounds as
// it opens (the built-in "fail" tone, 220 Hz for 0.3 s); its OK button is pressed a second
// later and sounds too (the "ok" tone, 880 Hz for 0.12 s). Nothing else plays on the way to
// onboarding.
TEST(AudioRun, TheRecordingHoldsTheDialogsSoundAndItsButtonsASecondLater) {
    AppRun run({"--unavailable", "/api/server_status:1"});
    const auto file = run.WriteFile("sound.wav", "");
    const auto result = run.Run(
        {"--until-scene", "Onboarding", "--seconds", "120", "--auto-dialog", "1", "--record-audio", file.string()});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Dialog] Fail!!: HTTP/1.1 503 Service Unavailable").size(), 1u) << result.log;
    const auto reached = LinesWith(result.log, "Reached Onboarding after ");
    ASSERT_EQ(reached.size(), 1u) << result.log;
    const double runTime = std::strtod(reached[0].substr(reached[0].find(" frames, ") + 9).c_str(), nullptr);
    EXPECT_EQ(LinesWith(result.log, "[Audio] recorded ").size(), 1u) << result.log;

    const auto clip = engine::AudioDecoder::DecodeFile(file.string());
    ASSERT_TRUE(clip);
    const int32_t rate = clip->frequency();
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(static_cast<double>(clip->samples()) / rate, runTime, 0.001);
    const auto left = testing_support::ChannelOf(*clip, 0);
    const auto sounds = testing_support::SoundsIn(left, rate);
    ASSERT_EQ(sounds.size(), 2u);
    const auto tone = [&](const testing_support::Sound& sound) {
        const auto from = static_cast<std::size_t>(sound.start * rate);
        const auto to = static_cast<std::size_t>(sound.end * rate);
        return testing_support::DominantFrequency(std::span<const float>(left).subspan(from, to - from), rate, 100.0,
                                                  2000.0);
    };
    EXPECT_NEAR(tone(sounds[0]), 220.0, 2.0);
    EXPECT_NEAR(sounds[0].seconds(), 0.3, 0.001);
    EXPECT_NEAR(tone(sounds[1]), 880.0, 2.0);
    EXPECT_NEAR(sounds[1].seconds(), 0.12, 0.001);
    // The dialog's button is pressed after one second of the frames' fixed 0.02 s steps.
    EXPECT_NEAR(sounds[1].start - sounds[0].start, 1.0, 0.021);
}

} // namespace
} // namespace e2e
