/*
 * Drives the microphone by hand: a test installs a capture source, starts a recording, moves time
 * on with Advance, then compares the position and the clip's samples with what the source
 * supplied. The recording state belongs to Microphone itself and not to an object, so it outlives
 * a test unless it is reset.
 */
#include "engine/media/Microphone.h"

#include "tests/engine/media/MediaTestFiles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class MicrophoneTest : public ::testing::Test {
protected:
    // Reset on both sides, so neither an earlier test's source or recording nor this one's leaks
    // into the next.
    void SetUp() override { Microphone::Reset(); }
    void TearDown() override { Microphone::Reset(); }
};

TEST_F(MicrophoneTest, LoopingRecordingOfAPushedSineWrapsInItsOneSecondBuffer) {
    auto pushed = std::make_shared<PushedCapture>();
    Microphone::captureSource(pushed);
    auto sine = media_test::Sine(32000, 1, 16000, 250.0f);
    pushed->PushSamples(sine);
    ASSERT_EQ(Microphone::devices(), std::vector<std::string>{std::string(Microphone::kDefaultDevice)});

    auto clip = Microphone::Start(Microphone::devices()[0], true, 1, 16000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 16000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 16000);
    // The empty name stands for the default device, which the recording was started on by its full
    // name.
    EXPECT_TRUE(Microphone::IsRecording(""));

    // Each 0.25 s step is 4000 frames, and the position returns to 0 at the buffer's 16000.
    const int32_t expected[] = {4000, 8000, 12000, 0, 4000, 8000};
    for (int32_t position : expected) {
        Microphone::Advance(0.25f);
        EXPECT_EQ(Microphone::GetPosition(""), position);
    }
    // 1.5 s written: the buffer holds seconds 1..1.5 at its start and 0.5..1 behind them.
    std::vector<float> buffer(16000);
    clip->GetData(buffer, 0);
    EXPECT_FLOAT_EQ(buffer[10], sine[16010]);
    EXPECT_FLOAT_EQ(buffer[12345], sine[12345]);
    EXPECT_EQ(pushed->pending(), 32000u - 24000u);

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, PositionCountsFramesOfTimeWithoutDriftAtOddFrameSteps) {
    Microphone::Start("", true, 2, 16000);
    // One step is 266.67 frames, so the fraction has to be carried over: dropping it each time
    // would end at 60 * 266 = 15960.
    for (int frame = 0; frame < 60; ++frame) Microphone::Advance(1.0f / 60.0f);
    EXPECT_EQ(Microphone::GetPosition(""), 16000);
    Microphone::End("");
    // Summed 0.02 s frames fall short of 0.5 s by a float rounding error only.
    Microphone::Start("", true, 2, 16000);
    for (int frame = 0; frame < 25; ++frame) Microphone::Advance(0.02f);
    EXPECT_EQ(Microphone::GetPosition(""), 8000);
    Microphone::Advance(3.0f); // a long gap keeps only the newest buffer's worth
    // 3 s is 48000 frames, more than the 32000 the buffer holds, yet the position counts them all
    // and comes to 24000.
    EXPECT_EQ(Microphone::GetPosition(""), (8000 + 48000) % 32000);
}

TEST_F(MicrophoneTest, WithoutLoopTheRecordingStopsWhenTheBufferIsFull) {
    auto pushed = std::make_shared<PushedCapture>();
    Microphone::captureSource(pushed);
    pushed->PushSamples(std::vector<float>(30000, 0.25f));
    auto clip = Microphone::Start("", false, 1, 16000);
    Microphone::Advance(0.75f);
    EXPECT_EQ(Microphone::GetPosition(""), 12000);
    // Only 4000 frames of room are left for the 12000 this step covers. The recording ends there
    // and the source keeps the rest, 14000 samples.
    Microphone::Advance(0.75f);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(pushed->pending(), 30000u - 16000u);
    std::vector<float> last(1);
    // The clip stays readable after its recording has ended.
    clip->GetData(last, 15999);
    EXPECT_FLOAT_EQ(last[0], 0.25f);
}

TEST_F(MicrophoneTest, AWavFileIsMixedToMonoAndResampledToTheRecordingRate) {
    media_test::TempFolder folder;
    // 0.5 s of a stereo 50 Hz sine at 32 kHz, then silence.
    auto path = folder.path() / "child.wav";
    // Both channels carry the same values, so mixing to mono leaves the peak at 0.5.
    media_test::WriteBytes(path, media_test::WavBytes(media_test::Sine(16000, 2, 32000, 50.0f), 2, 32000));
    auto source = ClipCapture::FromFile(path.string());
    ASSERT_TRUE(source);
    Microphone::captureSource(source);
    auto clip = Microphone::Start("", true, 1, 16000);
    Microphone::Advance(1.0f);
    std::vector<float> buffer(16000);
    clip->GetData(buffer, 0);
    // A quarter period of 50 Hz at 16 kHz is frame 80: the peak, at the file's true speed.
    EXPECT_NEAR(buffer[80], 0.5f, 1e-3f);
    EXPECT_NEAR(buffer[240], -0.5f, 1e-3f);
    // The file's 0.5 s fills 8000 frames at the recording rate; frame 9000 lies past its end.
    EXPECT_EQ(buffer[9000], 0.0f);
}

TEST_F(MicrophoneTest, UnknownOrMissingDevicesAndBadSizesGiveNoRecording) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Microphone::Start("USB headset", true, 1, 16000));
    EXPECT_FALSE(Microphone::Start("", true, 0, 16000));
    Microphone::Start("", true, 1, 16000);
    // Taking the device away also ends the recording under way.
    Microphone::deviceAvailable(false);
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_FALSE(Microphone::Start("", true, 1, 16000));
    // One error for each of the three refused starts: unknown name, zero length, no device. The
    // count is taken before the missing file is tried.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
    EXPECT_FALSE(ClipCapture::FromFile((media_test::DataFolder() / "missing.wav").string()));
}

} // namespace
} // namespace engine
