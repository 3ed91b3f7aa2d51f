// What the engine's audio sources play, mixed block by block as the stepped frames pass and
// recorded: levels, frequencies, pauses, sums and loop points as they are heard.
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/WavWriter.h"

#include "engine/media/AudioDecoder.h"
#include "engine/media/components/AudioListener.h"
#include "engine/media/components/AudioSource.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/engine/media/components/MediaComponentTest.h"
#include "tests/support/SoundAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

// Frames per second of the mix. A step of 0.02 s mixes 960 frames, which is 1920 samples in
// stereo; the sizes below follow from this.
constexpr int32_t kRate = 48000;

// The samples are interleaved, so the clip's length in frames is their number divided by the
// channels.
std::shared_ptr<AudioClip> ClipOf(const std::vector<float>& samples, int32_t rate, int32_t channels = 1) {
    auto clip = AudioClip::Create("clip", static_cast<int32_t>(samples.size()) / channels, channels, rate, false);
    clip->SetData(samples, 0);
    return clip;
}

// A level that doesn't change stays the same when resampled, so the expected output can be
// computed by hand. The low rate keeps the clips small: 0.1 s is 100 frames.
std::shared_ptr<AudioClip> Constant(float value, float seconds, int32_t rate = 1000) {
    return ClipOf(std::vector<float>(static_cast<std::size_t>(seconds * rate), value), rate);
}

// The mix of every stepped frame, kept as it comes; a listener to hear it.
class AudioMixerTest : public media_test::MediaComponentTest {
protected:
    // The listener is added because without an enabled one the mix is silent.
    AudioMixerTest() {
        listener = AddTo<AudioListener>("Listener");
        AudioOutput::Start(kRate);
        AudioOutput::AddSink(
            [this](std::span<const int16_t> block) { mixed.insert(mixed.end(), block.begin(), block.end()); });
    }

    // Play comes last, after volume and loop are set, so the first mixed block already has them.
    // With playOnAwake off, nothing but this call starts the sound.
    AudioSource* Source(std::shared_ptr<AudioClip> clip, float volume = 1.0f, bool loop = false) {
        auto* source = AddTo<AudioSource>("source");
        source->playOnAwake(false);
        source->clip(std::move(clip));
        source->volume(volume);
        source->loop(loop);
        source->Play();
        return source;
    }

    // One channel of what was mixed, as -1..1.
    std::vector<float> Channel(int channel = 0) const {
        std::vector<float> out;
        // The mix holds left and right in turn, so every second sample belongs to the channel.
        for (std::size_t i = static_cast<std::size_t>(channel); i < mixed.size(); i += 2)
            out.push_back(mixed[i] / 32767.0f);
        return out;
    }

    AudioListener* listener;
    std::vector<int16_t> mixed;
};

TEST_F(AudioMixerTest, ASecondOfA440HzClipRecordsASecondAt440HzWithHalfTheLevelAtHalfVolume) {
    struct Case {
        float hz;
        float pitch;
        float volume;
    };
    // A 220 Hz clip at pitch 2 sounds at 440 Hz too.
    const Case cases[] = {{440.0f, 1.0f, 1.0f}, {440.0f, 1.0f, 0.5f}, {220.0f, 2.0f, 1.0f}};
    std::vector<double> levels;
    for (const Case& c : cases) {
        media_test::TempFolder folder;
        const auto file = (folder.path() / "mix.wav").string();
        WavWriter recording;
        std::string error;
        ASSERT_TRUE(recording.Open(file, kRate, 2, error)) << error;
        // Restarts the output for each case, with a sink that writes to that case's own recording.
        AudioOutput::Stop();
        AudioOutput::Start(kRate);
        AudioOutput::AddSink([&](std::span<const int16_t> block) { recording.Write(block); });
        // Clips at 44.1 kHz, two seconds long: resampled, and still playing at the end.
        auto* source = Source(ClipOf(media_test::Sine(88200, 1, 44100, c.hz, 0.8f), 44100), c.volume);
        // At pitch 2 the two-second clip is used up in one second, just the length recorded.
        source->pitch(c.pitch);
        // 50 steps of 0.02 s make one second, 48000 frames.
        Step(50, 0.02f);
        // Closed before it is opened for reading below.
        ASSERT_TRUE(recording.Close());

        auto recorded = AudioDecoder::DecodeFile(file);
        ASSERT_TRUE(recorded);
        EXPECT_EQ(recorded->samples(), kRate);
        EXPECT_EQ(recorded->channels(), 2);
        EXPECT_EQ(recorded->frequency(), kRate);
        const auto left = testing_support::ChannelOf(*recorded, 0);
        EXPECT_EQ(left, testing_support::ChannelOf(*recorded, 1));
        EXPECT_EQ(testing_support::DominantFrequency(left, kRate, 100.0, 1000.0), 440.0)
            << c.hz << " at pitch " << c.pitch;
        levels.push_back(testing_support::Rms(left));
        // Otherwise this source would still sound in the next case's recording.
        Object::DestroyImmediate(source->gameObject());
    }
    // The RMS of a sine is its peak divided by the square root of 2, so 0.8 gives about 0.566. The
    // other two levels are compared with this one: half at half volume, the same at pitch 2.
    EXPECT_NEAR(levels[0], 0.8 / std::numbers::sqrt2, 0.01);
    EXPECT_NEAR(levels[1] / levels[0], 0.5, 0.005);
    EXPECT_NEAR(levels[2] / levels[0], 1.0, 0.005);
}

TEST_F(AudioMixerTest, APausedSourceIsSilentAndResumesWhereItStopped) {
    // A ramp from 0 to 1 over its second: what is heard tells where the clip is.
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    auto* source = Source(ClipOf(ramp, 1000));
    // Plays 0.3 s (up to frame 14400), pauses for 0.2 s (up to 24000), then plays 0.2 s more,
    // 33600 frames in all.
    Step(15, 0.02f);
    source->Pause();
    Step(10, 0.02f);
    source->UnPause();
    Step(10, 0.02f);

    const auto left = Channel();
    ASSERT_EQ(left.size(), 33600u);
    const auto at = [&](double seconds) { return left[static_cast<std::size_t>(seconds * kRate)]; };
    EXPECT_NEAR(at(0.1), 0.1f, 0.002f);
    EXPECT_NEAR(at(0.299), 0.299f, 0.002f);
    for (std::size_t i = 14400; i < 24000; ++i) ASSERT_EQ(left[i], 0.0f) << "paused, at frame " << i;
    // The ramp's value equals the clip's time. At 0.5 s of output it is 0.3, where the pause
    // began, and the source's time ends at 0.3 + 0.2 = 0.5 s.
    EXPECT_NEAR(at(0.5), 0.3f, 0.002f);
    EXPECT_NEAR(at(0.6), 0.4f, 0.002f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioMixerTest, SourcesSumAndClipAtTheEndsOf16BitsWithoutWrapping) {
    struct Case {
        std::vector<float> values; // one constant source each
        int16_t expected;
    };
    // 0.7 + 0.7 = 1.4 is held at 32767, where wrapping would turn it negative; the negative side
    // stops at -32768. 0.75 - 0.25 gives the same 0.5 as two sources at 0.25, so clipping applies
    // to the sum.
    const Case cases[] = {
        {{0.25f, 0.25f}, 16384},  {{0.7f, 0.7f}, 32767},
        {{-0.7f, -0.7f}, -32768}, {{3.0f}, 32767}, // a boosted recording's samples above 1
        {{0.75f, -0.25f}, 16384},
    };
    for (const Case& c : cases) {
        std::vector<AudioSource*> sources;
        for (float value : c.values) sources.push_back(Source(Constant(value, 1.0f), 1.0f, true));
        mixed.clear();
        Step(2, 0.02f);
        // Two steps of 960 frames in two channels.
        ASSERT_EQ(mixed.size(), 2u * 1920u);
        for (int16_t sample : mixed) ASSERT_EQ(sample, c.expected) << c.values.size() << " sources, " << c.values[0];
        for (AudioSource* source : sources) Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioMixerTest, ALoopingClipHasNoGapAtItsLoopPoint) {
    // 44 whole periods of 441 Hz at 44.1 kHz: looped, one unbroken tone.
    Source(ClipOf(media_test::Sine(4400, 1, 44100, 441.0f, 0.5f), 44100), 1.0f, true);
    // The clip lasts just under 0.1 s, so half a second crosses its loop point five times.
    Step(25, 0.02f);
    const auto left = Channel();
    ASSERT_EQ(left.size(), 24000u);
    float worst = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const double expected = 0.5 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / kRate);
        worst = std::max(worst, std::abs(left[i] - static_cast<float>(expected)));
    }
    // One frame lost or repeated at 44.1 kHz would shift the tone by a hundredth of a period, an
    // error of up to about 0.03, well above this limit.
    EXPECT_LT(worst, 0.005f);
}

TEST_F(AudioMixerTest, ListenerVolumeAndPauseAndMuteDecideWhatIsHeard) {
    struct Case {
        const char* name;
        bool listener;
        float volume;
        bool pause;
        bool mute;
        int16_t expected;
    };
    const Case cases[] = {
        {"heard", true, 1.0f, false, false, 16384},    {"quieter", true, 0.5f, false, false, 8192},
        {"no listener", false, 1.0f, false, false, 0}, {"listener paused", true, 1.0f, true, false, 0},
        {"muted", true, 1.0f, false, true, 0},
    };
    for (const Case& c : cases) {
        auto* source = Source(Constant(0.5f, 1.0f), 1.0f, true);
        source->mute(c.mute);
        listener->enabled(c.listener);
        // Volume and pause belong to the listener class, not to one listener, so each case sets
        // both and nothing carries over from the case before.
        AudioListener::volume(c.volume);
        AudioListener::pause(c.pause);
        mixed.clear();
        Step(1, 0.02f);
        ASSERT_EQ(mixed.size(), 1920u);
        // Checks near the start of the block and at its very end, so a change partway through
        // would show.
        EXPECT_EQ(mixed[100], c.expected) << c.name;
        EXPECT_EQ(mixed.back(), c.expected) << c.name;
        Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioMixerTest, OneShotsPlayWholeAtTheirScaleOverTheClip) {
    auto* source = Source(Constant(0.25f, 1.0f), 1.0f, true);
    // The clip passed has a level of 0.5 and lasts 0.1 s, which is 4800 output frames; its scale
    // of 0.5 brings it to 0.25.
    source->PlayOneShot(Constant(0.5f, 0.1f), 0.5f);
    Step(10, 0.02f);
    const auto left = Channel();
    ASSERT_EQ(left.size(), 9600u);
    // 0.25 under 0.5 × 0.5 for the one-shot's 0.1 s, then the clip alone.
    EXPECT_NEAR(left[0], 0.5f, 1e-4f);
    EXPECT_NEAR(left[4799], 0.5f, 1e-4f);
    // The first frame after the one-shot: the level falls from 0.5 to the clip's own 0.25 with no
    // frame between.
    EXPECT_NEAR(left[4800], 0.25f, 1e-4f);
    EXPECT_NEAR(left.back(), 0.25f, 1e-4f);
    // A finished one-shot is removed from its source.
    EXPECT_EQ(source->oneShotCount(), 0u);
}

// A behaviour that starts a sound in its own Update, at a given frame.
class StartsInUpdate : public MonoBehaviour {
public:
    std::function<void()> start;
    // Counts down once per Update and fires on reaching 0: with 3, in the third. Later counts are
    // negative, so it fires once; left at 0, the first count is already -1.
    int frame = 0;

protected:
    void Update() override {
        if (--frame == 0) start();
    }
};

TEST_F(AudioMixerTest, ASoundStartedDuringAFrameIsHeardWholeFromTheNextBlock) {
    // The starters update before the source: the frame's step must not eat the sound's start.
    auto* shot = AddTo<StartsInUpdate>("one-shot starter");
    auto* play = AddTo<StartsInUpdate>("clip starter");
    auto* source = AddTo<AudioSource>("source");
    source->clip(Constant(0.5f, 0.1f));
    shot->start = [source] { source->PlayOneShot(Constant(0.5f, 0.1f)); };
    // The third frame's block ends at 0.06 s, so the one-shot is expected from there to 0.16 s.
    // The clip, started in the tenth frame, follows at 0.2 s, and the silence between makes them
    // two separate sounds.
    shot->frame = 3;
    play->start = [source] { source->Play(); };
    play->frame = 10;
    Step(20, 0.02f);
    const auto sounds = testing_support::SoundsIn(Channel(), kRate);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NEAR(sounds[0].start, 0.06, 1e-9);
    // The full 0.1 s must be heard; a start eaten by the frame's step would leave 0.08 s.
    EXPECT_NEAR(sounds[0].seconds(), 0.1, 1e-9);
    EXPECT_NEAR(sounds[1].start, 0.2, 1e-9);
    EXPECT_NEAR(sounds[1].seconds(), 0.1, 1e-9);
}

} // namespace
} // namespace engine
