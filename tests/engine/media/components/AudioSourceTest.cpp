/*
 * Checks sound playback, the listener, microphone capture and audio downloads without needing to
 * hear anything. Silent clips of known length are started on a source, Step advances engine time,
 * and the reported position and playing flag are compared with what the elapsed time and pitch
 * predict. The microphone is fed from samples pushed in beforehand, and the downloads come from a
 * loopback server, so the input is known in both cases. The listener's pause and volume are static
 * settings, shared by every source.
 */
#include "engine/media/components/AudioListener.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/DownloadHandlerAudioClip.h"

#include "engine/core/Time.h"
#include "engine/media/Microphone.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/engine/media/components/MediaComponentTest.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using AudioSourceTest = media_test::MediaComponentTest;

// A silent clip of `seconds` at 1 kHz.
std::shared_ptr<AudioClip> Clip(float seconds, std::string name = "clip") {
    return AudioClip::Create(std::move(name), static_cast<int32_t>(seconds * 1000), 1, 1000, false);
}

TEST_F(AudioSourceTest, PlaybackFollowsEngineTimeAndPitchAndStopsAtTheEndUnlessLooping) {
    struct Case {
        float pitch;
        bool loop;
        int frames;         // of 0.1 s each, on a 1 s clip
        bool playing;
        float time;
    };
    // The position is frames × 0.1 s × pitch: 3 frames at pitch 2 give 0.6 s. Looping wraps it, so
    // 13 frames give 1.3 − 1.0 = 0.3 s, and a source that reached its end reports 0.
    const Case cases[] = {
        {1.0f, false, 5, true, 0.5f},  {1.0f, false, 10, false, 0.0f}, {2.0f, false, 3, true, 0.6f},
        {2.0f, false, 5, false, 0.0f}, {0.5f, false, 10, true, 0.5f},  {1.0f, true, 13, true, 0.3f},
    };
    for (const Case& c : cases) {
        auto* source = AddTo<AudioSource>("source");
        source->playOnAwake(false);
        source->clip(Clip(1.0f));
        source->pitch(c.pitch);
        source->loop(c.loop);
        source->Play();
        Step(c.frames, 0.1f);
        EXPECT_EQ(source->isPlaying(), c.playing) << c.pitch << " " << c.loop << " " << c.frames;
        EXPECT_NEAR(source->time(), c.time, 1e-4) << c.pitch << " " << c.loop << " " << c.frames;
        Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowAudioButTheListenerPauseHoldsIt) {
    auto* source = AddTo<AudioSource>("source");
    source->clip(Clip(2.0f));
    source->Play();
    Time::timeScale(0.0f);
    Step(5, 0.1f);
    // Half a second has passed although scaled time stood still.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    AudioListener::pause(true);
    Step(5, 0.1f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    // A source held by the listener's pause still counts as playing, unlike one paused through its
    // own Pause in the next test.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingUntilTheyEndAndStopCutsThem) {
    auto* source = AddTo<AudioSource>("source");
    source->PlayOneShot(Clip(0.3f), 0.5f);
    source->PlayOneShot(Clip(0.5f), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->clip()); // a one-shot leaves the source's clip alone
    // After 0.4 s the 0.3 s sound is over and the 0.5 s sound has 0.1 s left.
    Step(4, 0.1f);
    EXPECT_EQ(source->oneShotCount(), 1u);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the 0.1 s that remains, so the sound would be over if the pause did not hold
    // one-shots as well.
    Step(5, 0.1f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->pitch(2.0f); // twice as fast: done in half the time
    source->PlayOneShot(Clip(0.4f));
    // One frame at pitch 2 uses 0.2 s of the 0.4 s sound, and the second frame finishes it.
    Step(1, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(Clip(1.0f));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeDelayedPlayAndDisabling) {
    auto* object = GameObject::Create("source");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip(Clip(1.0f));
    object->SetActive(true); // playOnAwake: plays when enabled
    EXPECT_TRUE(source->isPlaying());
    // Disabling stops the source and puts it back at the start, rather than pausing it.
    source->enabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // Turned off before the source is enabled again, since enabling would otherwise start it as it
    // did above.
    source->playOnAwake(false);
    source->enabled(true);
    EXPECT_FALSE(source->isPlaying());
    // Counts as playing during the delay too. Of the following 0.3 s, 0.25 s is waiting, which
    // leaves the position at 0.05 s.
    source->PlayDelayed(0.25f);
    EXPECT_TRUE(source->isPlaying());
    Step(3, 0.1f);
    EXPECT_NEAR(source->time(), 0.05f, 1e-4);
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
    auto* source = AddTo<AudioSource>("source");
    // Each value lies outside its range and must end at the nearest limit: 1.7 becomes 1, −5
    // becomes −3 and 300 becomes 256.
    source->volume(1.7f);
    source->pitch(-5.0f);
    source->spatialBlend(2.0f);
    source->priority(300);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), -3.0f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->priority(), 256);
    AudioListener::volume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioSourceTest, TheEngineKnowsTheEnabledListeners) {
    auto* first = AddTo<AudioListener>("first");
    auto* second = AddTo<AudioListener>("second");
    // Listeners are listed in the order they were added, and deactivating an object removes its
    // listener without waiting for a frame.
    EXPECT_EQ(AudioListener::activeListeners(), (std::vector<AudioListener*>{first, second}));
    first->gameObject()->SetActive(false);
    EXPECT_EQ(AudioListener::activeListeners(), (std::vector<AudioListener*>{second}));
    Object::Destroy(second->gameObject());
    // Destroy is deferred, so a frame has to pass before the listener is gone from the list.
    Step();
    EXPECT_TRUE(AudioListener::activeListeners().empty());
    first->gameObject()->SetActive(true);
    EXPECT_EQ(AudioListener::activeListeners(), (std::vector<AudioListener*>{first}));
}

TEST_F(AudioSourceTest, MicrophoneFedWithAPushedSineAdvancesWithTheFrameLoop) {
    auto pushed = std::make_shared<PushedCapture>();
    // 24000 samples at 16 kHz last 1.5 s, more than the 1.25 s that the test records.
    pushed->PushSamples(media_test::Sine(24000, 1, 16000, 440.0f));
    // Set before Start, so that recording draws on the pushed samples.
    Microphone::captureSource(pushed);
    // Records into a looping clip of one second, 16000 samples long.
    auto clip = Microphone::Start("", true, 1, 16000);
    ASSERT_TRUE(clip);
    // A frame time that floats hold exactly: summed 0.02f frames fall a hair short of the
    // sample count they stand for.
    const float dt = 1.0f / 64;
    Step(32, dt); // 0.5 s
    EXPECT_EQ(Microphone::GetPosition(""), 8000);
    Step(48, dt); // 1.25 s in all: wrapped
    // 80 frames of 1/64 s are 1.25 s, or 20000 samples; less the 16000 that fill the clip, the
    // write position is 4000.
    EXPECT_EQ(Microphone::GetPosition(""), 4000);
    std::vector<float> written(1);
    clip->GetData(written, 100); // sample 16100 of the sine, written over the start
    // The expected sine has 16101 samples, so its last one has index 16100 = 16000 + 100.
    EXPECT_NEAR(written[0], media_test::Sine(16101, 1, 16000, 440.0f).back(), 1e-4);
}

class AudioDownloadTest : public media_test::MediaComponentTest {
protected:
    testing_support::LoopbackServer server;
};

TEST_F(AudioDownloadTest, DownloadedWavBecomesAClipAndUndecodableDataIsADataProcessingError) {
    auto wav = media_test::WavBytes(media_test::Sine(12000, 2, 8000, 300.0f), 2, 8000);
    server.On("GET", "/sound/hello.wav", testing_support::Reply(200, std::string(wav.begin(), wav.end())));
    server.On("GET", "/sound/broken.mp3", testing_support::Reply(200, "not audio at all"));

    // The type is left unknown for the WAV, so it has to be recognized without a hint.
    auto good = WebRequestMultimedia::GetAudioClip(server.BaseUrl() + "/sound/hello.wav", AudioType::UNKNOWN);
    auto bad = WebRequestMultimedia::GetAudioClip(server.BaseUrl() + "/sound/broken.mp3", AudioType::MPEG);
    good->SendWebRequest();
    bad->SendWebRequest();
    // Both requests run at once, and frames continue until each has an answer; a timeout ends the
    // test here, before any result is read.
    ASSERT_TRUE(StepUntilAnswered([&] { return good->isDone() && bad->isDone(); }));

    ASSERT_EQ(good->result(), WebRequest::Result::Success) << good->error();
    auto clip = DownloadHandlerAudioClip::GetContent(*good);
    ASSERT_TRUE(clip);
    // The clip is named after the last part of the address, without the extension.
    EXPECT_EQ(clip->name(), "hello");
    EXPECT_EQ(clip->channels(), 2);
    // 12000 samples per channel at 8000 Hz are 1.5 s; the two channels do not double the length.
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);

    // The server answered 200, so the failure comes from decoding and is reported apart from
    // transport errors.
    EXPECT_EQ(bad->result(), WebRequest::Result::DataProcessingError);
    EXPECT_FALSE(DownloadHandlerAudioClip::GetContent(*bad));
    EXPECT_FALSE(bad->error().empty());
}

} // namespace
} // namespace engine
