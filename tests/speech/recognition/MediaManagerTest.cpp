#include "speech/recognition/AZServiceLocator.h"
#include "speech/recognition/MediaManager.h"
#include "speech/recognition/SBServiceLocator.h"

#include "tests/speech/SpeechFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

using speech_testing::kFrame;
using speech_testing::kSamplesPerFrame;

// The recorder of a locator, stepped by hand after each engine frame (the
// microphone takes its samples at the start of the frame, the recorder
// during it).
class MediaManagerTest : public speech_testing::SpeechFixture {
protected:
    void SetUpRecorder(std::unique_ptr<ServiceLocator> services = std::make_unique<AZServiceLocator>()) {
        locator = std::move(services);
        locator->InitServices();
        recorder = &static_cast<MediaManager&>(locator->Get<IMediaManager>());
        recorder->StartedRecordEvent.Add([this] { ++started; });
        recorder->FinishedRecordEvent.Add([this](IMediaManager::Clip clip) { finished.push_back(clip); });
        recorder->BeginTalkigEvent.Add([this] { begins.push_back(frame); });
        recorder->EndTalkigEvent.Add([this](IMediaManager::Clip clip) {
            ends.push_back(frame);
            talks.push_back(clip);
        });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step(1, kFrame);
            ++frame;
            recorder->Update();
        }
    }

    static std::vector<float> Samples(const engine::AudioClip& clip) {
        std::vector<float> samples(static_cast<std::size_t>(clip.samples()));
        clip.GetData(samples, 0);
        return samples;
    }

    std::unique_ptr<ServiceLocator> locator;
    MediaManager* recorder = nullptr;
    int frame = 0;
    int started = 0;
    std::vector<IMediaManager::Clip> finished;
    std::vector<int> begins;
    std::vector<int> ends;
    std::vector<IMediaManager::Clip> talks;
};

TEST_F(MediaManagerTest, AWrappingBufferHandsOutExactlyTheSamplesHeardTailBeforeHead) {
    SetUpRecorder();
    // Every sample different, over more than three passes of the one-second buffer.
    std::vector<float> heard(static_cast<std::size_t>(52000));
    std::iota(heard.begin(), heard.end(), 1.0f);
    for (float& value : heard) value /= 65536.0f;
    voice->PushSamples(heard);
    recorder->StartRecord();
    ASSERT_TRUE(recorder->IsRecording());
    EXPECT_EQ(started, 1);
    // Ten frames of 0.3 s (4800 samples): the write position wraps inside three of them.
    for (int i = 0; i < 10; ++i) {
        Step(1, 0.3f);
        recorder->Update();
    }
    recorder->StopRecord();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_TRUE(finished[0]);
    EXPECT_EQ(finished[0]->name(), "RecordedVoice");
    EXPECT_EQ(finished[0]->frequency(), 16000);
    EXPECT_EQ(finished[0]->channels(), 1);
    std::vector<float> expected(heard.begin(), heard.begin() + 48000);
    EXPECT_EQ(Samples(*finished[0]), expected);
}

TEST_F(MediaManagerTest, ARecordingOnARunningMicrophoneHoldsOnlyWhatIsHeardAfterItsStart) {
    SetUpRecorder();
    recorder->StartMicrophone();
    Push(20, 0.9f);
    Frames(20);
    Push(10, 0.1f);
    recorder->StartRecord();
    Frames(10);
    recorder->StopRecord();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_TRUE(finished[0]);
    EXPECT_EQ(Samples(*finished[0]), std::vector<float>(10 * kSamplesPerFrame, 0.1f));
}

TEST_F(MediaManagerTest, RepeatedStartsAndStopsDoNothingAndAStopBeforeAnyFrameHandsOutNoClip) {
    SetUpRecorder();
    recorder->StopRecord();
    EXPECT_TRUE(finished.empty());
    recorder->StartRecord();
    recorder->StartRecord();
    EXPECT_EQ(started, 1);
    recorder->StopRecord();
    recorder->StopRecord();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0]);
}

TEST_F(MediaManagerTest, TheRecorderOwnsItsLastClipUntilTheNextRecordingStarts) {
    SetUpRecorder();
    Push(10, 0.1f);
    recorder->StartRecord();
    Frames(10);
    recorder->StopRecord();
    std::weak_ptr<engine::AudioClip> last = finished.at(0);
    finished.clear();
    ASSERT_FALSE(last.expired());
    EXPECT_EQ(last.lock()->samples(), 10 * kSamplesPerFrame);
    recorder->StartRecord();
    EXPECT_TRUE(last.expired());
}

TEST_F(MediaManagerTest, WithoutAMicrophoneRecordingDoesNothingAndRaisesNothing) {
    engine::Microphone::deviceAvailable(false);
    testing_support::LogCapture log;
    SetUpRecorder();
    EXPECT_TRUE(log.Contains("Microphone devices not found!"));
    EXPECT_FALSE(recorder->IsCanWork());
    recorder->StartRecord();
    Frames(3);
    recorder->StopRecord();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(finished.empty());
}

TEST_F(MediaManagerTest, DisposeEndsTheMicrophone) {
    SetUpRecorder();
    recorder->StartMicrophone();
    EXPECT_TRUE(engine::Microphone::IsRecording(""));
    locator->Dispose();
    EXPECT_FALSE(engine::Microphone::IsRecording(""));
}

// Voice detection, frame by frame (1/64 s, 250 samples; the window is the last 64 frames). The
// signal starts with 32 silent frames, so the first frame that hears it is frame 33.
struct Talk {
    const char* name;
    int frames; // how long the signal lasts
    float value;
    std::optional<int> begin; // the frame of BeginTalkigEvent
    std::optional<int> end;   // the frame of EndTalkigEvent
};

void PrintTo(const Talk& talk, std::ostream* out) { *out << talk.name; }

class VoiceDetectionTest : public MediaManagerTest, public ::testing::WithParamInterface<Talk> {};

TEST_P(VoiceDetectionTest, ATalkLastsTwoSecondsAndEndsOnTheFirstVoicelessWindowAfter) {
    const Talk& talk = GetParam();
    SetUpRecorder();
    Push(32, 0.0f);
    Push(talk.frames, talk.value);
    recorder->IsEnabledVoiceDetection(true);
    recorder->StartRecord();
    Frames(400);
    ASSERT_EQ(begins.size(), talk.begin ? 1u : 0u);
    ASSERT_EQ(ends.size(), talk.end ? 1u : 0u);
    if (talk.begin) {
        EXPECT_EQ(begins[0], *talk.begin);
    }
    if (talk.end) {
        EXPECT_EQ(ends[0], *talk.end);
        // Every frame after the first one of the talk, up to the one before its end.
        ASSERT_TRUE(talks[0]);
        EXPECT_EQ(talks[0]->samples(), (*talk.end - *talk.begin - 1) * kSamplesPerFrame);
    }
    recorder->StopRecord();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], talk.end ? talks[0] : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Talks, VoiceDetectionTest,
                         ::testing::Values(
                             // Heard until frame 127, yet the talk holds until 2 s (128 frames) after frame 33.
                             Talk{"HalfASecond", 32, 0.5f, 33, 162},
                             // Three seconds of voice: the window holds it until frame 287.
                             Talk{"ThreeSeconds", 192, 0.5f, 33, 288},
                             // A loud negative signal passes only once its mean square over the window is above 0.2
                             // (36 frames of 64 at 0.36); heard by the window until frame 188, it ends at 2 s.
                             Talk{"LoudNegative", 128, -0.6f, 68, 197},
                             Talk{"QuietPositive", 128, 0.15f, std::nullopt, std::nullopt},
                             Talk{"Silence", 0, 0.0f, std::nullopt, std::nullopt}),
                         [](const ::testing::TestParamInfo<Talk>& info) { return std::string(info.param.name); });

TEST_F(MediaManagerTest, TheSecondPluginsRecorderEndsAShortWordOnTheFirstVoicelessWindow) {
    SetUpRecorder(std::make_unique<SBSpeechRecognition::SBServiceLocator>());
    // A word of 0.3 s (19 frames) after 32 silent frames: heard by the window
    // from frame 33 to frame 114, so the talk ends at frame 115, not at 2 s.
    Push(32, 0.0f);
    Push(19, 0.5f);
    recorder->IsEnabledVoiceDetection(true);
    recorder->StartRecord();
    Frames(114);
    EXPECT_EQ(begins, std::vector<int>{33});
    EXPECT_TRUE(ends.empty());
    Frames(100);
    EXPECT_EQ(ends, std::vector<int>{115});
    ASSERT_TRUE(talks.at(0));
    EXPECT_EQ(talks[0]->samples(), (115 - 33 - 1) * kSamplesPerFrame);
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
