// The music of the home scene and of a game, recorded as the app plays it (--record-audio).
#include "tests/e2e/AppRun.h"

#include "engine/media/AudioDecoder.h"
#include "tests/support/SoundAnalysis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr double kWindowSeconds = 0.5;
// Louder than any rounding noise, well below the quietest music (about 0.05 at volume 0.6).
constexpr double kSilence = 0.005;

// A recording's left channel.
struct Recording {
    std::vector<float> left;
    int32_t rate = 0;
};

Recording Read(const std::filesystem::path& file) {
    const auto clip = engine::AudioDecoder::DecodeFile(file.string());
    if (!clip) return {};
    return {testing_support::ChannelOf(*clip, 0), clip->frequency()};
}

// The share of the recording's half-second windows that are louder than silence, and the time
// the last silent one ends (0 when none is).
struct Loudness {
    double share = 0;
    double lastSilence = 0;
};

Loudness LoudnessOf(const Recording& recording) {
    const auto window = static_cast<std::size_t>(kWindowSeconds * recording.rate);
    Loudness loudness;
    std::size_t windows = 0, loud = 0;
    for (std::size_t from = 0; window > 0 && from + window <= recording.left.size(); from += window, ++windows) {
        if (testing_support::Rms(std::span<const float>(recording.left).subspan(from, window)) > kSilence) ++loud;
        else loudness.lastSilence = static_cast<double>(windows + 1) * kWindowSeconds;
    }
    loudness.share = windows ? static_cast<double>(loud) / static_cast<double>(windows) : 0;
    return loudness;
}

// The last note of a tune's two-second pass is three quarters of its key note: in the last pass
// of the recording, the strongest frequency between 200 and 260 Hz, where only that note of the
// tunes in 262 to 330 Hz falls.
double LastNoteOfTheLastPass(const Recording& recording) {
    const auto pass = static_cast<std::size_t>(2 * recording.rate);
    if (recording.left.size() < pass) return 0;
    return testing_support::DominantFrequency(
        std::span<const float>(recording.left).subspan(recording.left.size() - pass), recording.rate, 200.0, 260.0);
}

// The home scene starts one of its tunes as soon as it opens, and the tune loops on for the rest
// of the run: after the start-up (about 11 s of the fixed steps) no window is silent.
TEST(MusicRun, TheHomeScenePlaysItsTuneForTheRestOfTheRun) {
    AppRun run;
    run.SignInDemoAccount();
    const auto file = run.WriteFile("home.wav", "");
    const auto result = run.Run({"--seconds", "40", "--record-audio", file.string()});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 1u) << result.log;
    const Loudness loudness = LoudnessOf(Read(file));
    EXPECT_GT(loudness.share, 0.6);
    EXPECT_GT(loudness.lastSilence, 5);
    EXPECT_LT(loudness.lastSilence, 15);
}

// The flying game's content names its music (the sample content's "fly-sky" tune, in 294 Hz): it
// is fetched and loops through the game in place of the home's (in 330 or 392 Hz).
TEST(MusicRun, AGameFetchesTheMusicItsContentNamesAndPlaysIt) {
    AppRun run;
    run.Override("homepage_topic", HomeWithCellFirst("FLYING"));
    run.SignInDemoAccount();
    const auto file = run.WriteFile("game.wav", "");
    const auto input = run.WriteFile("open.txt", "0 tap GroupItem(Clone)/CellItem(Clone)\n");
    const auto result = run.Run({"--seconds", "60", "--input", input.string(), "--record-audio", file.string()});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_FALSE(LinesWith(result.log, "LoadScene:FlyingGame").empty()) << result.log;
    EXPECT_EQ(LinesWith(result.log, "GetAudioClip " + run.Origin() + "/media/music/fly-sky.mp3").size(), 1u)
        << result.log;
    const Recording recording = Read(file);
    EXPECT_GT(LoudnessOf(recording).share, 0.6);
    EXPECT_NEAR(LastNoteOfTheLastPass(recording), 294 * 0.75, 2.0);
}

} // namespace
} // namespace e2e
