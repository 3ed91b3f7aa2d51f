// The child's voice through the whole road: espeak-ng says a word into the microphone's capture
// source, voice detection ends the talk, the plug-in sends it to the stand-in, which recognises
// and scores it with pocketsphinx.
#include "speech/recognition/AZSpeechRecognition.h"

#include "tests/backend/BackendFixture.h"
#include "tests/backend/RequestFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/tools/StandinProcess.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/app/BuildSettings.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/DeviceCapture.h"
#include "engine/media/Microphone.h"
#include "engine/media/WavWriter.h"
#include "engine/platform/AudioCaptureDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

class SpeechRoundTripTest : public backend_testing::BackendFixture {
protected:
    SpeechRoundTripTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        // The app's own settings, as the stand-in writes them for a run.
        std::string error;
        EXPECT_TRUE(engine::BuildSettings::Load((folder.path() / "settings.json").string(), &error)) << error;
        // A child signed in at the stand-in, whose REST API gives it the speech service's tokens.
        backend_testing::UseProductionServer(standin.ChildToken());
    }

    AZSpeechRecognition& Plugin() {
        if (!plugin) {
            plugin = AZSpeechRecognition::Instance();
            plugin->VerificationSuccessEvent.Add(
                [this](VerificationResponse result, std::int64_t) { verified.push_back(result); });
            plugin->NetworkRequestFailedEvent.Add(
                [this](std::string error, std::int64_t) { failures.push_back(error); });
        }
        return *plugin;
    }

    // The child says the word once.
    static void Say(const std::string& word) {
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    }

    bool AwaitAnswers(std::size_t count) {
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return verified.size() + failures.size() >= count;
            },
            3000, kFrame);
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
    AZSpeechRecognition* plugin = nullptr;
    std::vector<VerificationResponse> verified;
    std::vector<std::string> failures;
};

TEST_F(SpeechRoundTripTest, TheStandinRecognisesAppleAndScoresItAboveTable) {
    ASSERT_GT(standin.port(), 0);
    int talks = 0;
    Plugin().EndTalkigEvent.Add([&](IMediaManager::Clip) { ++talks; });
    Plugin().SetReferenceTexts({"apple"});
    Say("apple");
    Plugin().StartRecord(true);
    ASSERT_TRUE(AwaitAnswers(1));
    // The same word said again, in the same recording, assessed against another one.
    Plugin().SetReferenceTexts({"table"});
    Say("apple");
    ASSERT_TRUE(AwaitAnswers(2));
    Plugin().StopRecord();
    EXPECT_EQ(talks, 2);
    ASSERT_TRUE(failures.empty()) << failures.front();
    ASSERT_EQ(verified.size(), 2u);

    const WordResult& apple = verified[0].results.at(0);
    EXPECT_EQ(apple.category, "Apple.");
    ASSERT_EQ(apple.word_breakdown.size(), 1u);
    EXPECT_EQ(apple.word_breakdown[0].word, "apple");
    EXPECT_EQ(apple.word_breakdown[0].target_transcription, "ae");
    ASSERT_TRUE(apple.word_breakdown[0].phone_breakdown);
    EXPECT_EQ(apple.word_breakdown[0].phone_breakdown->size(), 4u);

    const WordResult& table = verified[1].results.at(0);
    EXPECT_EQ(table.category, "Apple.");
    ASSERT_EQ(table.word_breakdown.size(), 1u);
    EXPECT_EQ(table.word_breakdown[0].word, "table");
    EXPECT_GE(apple.word_breakdown[0].quality_score, 80);
    EXPECT_LT(table.word_breakdown[0].quality_score, 50);
    EXPECT_GT(apple.PronScore, table.PronScore);
}

// The child's word as a sound card hears it: espeak-ng's WAV file is what SDL's disk driver
// reads in place of a microphone, at its own real-time pace, into the capture device that
// window runs use.
TEST_F(SpeechRoundTripTest, AWordHeardByTheCaptureDeviceIsRecognised) {
    ASSERT_GT(standin.port(), 0);
    auto word = speech_testing::SpokenWord("apple");
    ASSERT_TRUE(word);
    const auto wav = (folder.path() / "apple.wav").string();
    {
        std::vector<float> samples(static_cast<std::size_t>(word->samples()));
        word->GetData(samples, 0);
        std::vector<int16_t> pcm;
        for (float s : samples) pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
        engine::WavWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(wav, word->frequency(), 1, error)) << error;
        writer.Write(pcm);
        ASSERT_TRUE(writer.Close());
    }
    // What the device hears: the file's samples at the recording's 16 kHz.
    auto file = engine::ClipCapture::FromFile(wav);
    ASSERT_TRUE(file);
    std::vector<float> heard(static_cast<std::size_t>(word->length() * 16000) + 1);
    file->Read(heard, 16000);
    const auto input = (folder.path() / "heard.raw").string();
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(heard.data()), static_cast<std::streamsize>(heard.size() * sizeof(float)));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (folder.path() / "played.raw").c_str(), 1);

    auto capture = std::make_shared<engine::DeviceCapture>(std::make_unique<engine::AudioCaptureDevice>());
    engine::Microphone::captureSource(capture);
    Plugin().SetReferenceTexts({"apple"});
    Plugin().StartRecord(true);
    // Each frame waits until the device has heard its share, as real time would have it.
    const auto due = static_cast<std::size_t>(engine::DeviceCapture::kLead * 16000) + 250;
    const bool answered = RunUntil(
        [&] {
            testing_support::AwaitLoopback();
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (engine::Microphone::IsRecording("") && capture->device().queued() < due &&
                   std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return verified.size() + failures.size() >= 1;
        },
        3000, kFrame);
    Plugin().StopRecord();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(answered);
    ASSERT_TRUE(failures.empty()) << failures.front();
    const WordResult& apple = verified.at(0).results.at(0);
    EXPECT_EQ(apple.category, "Apple.");
    ASSERT_EQ(apple.word_breakdown.size(), 1u);
    EXPECT_EQ(apple.word_breakdown[0].word, "apple");
    EXPECT_GE(apple.word_breakdown[0].quality_score, 80);
}

// Without a child's session the stand-in gives no token, and the recording reaches no speech service.
TEST_F(SpeechRoundTripTest, NoTokenWithoutAChildsSession) {
    ASSERT_GT(standin.port(), 0);
    LocalDataPlayer::ChildToken("not-a-session");
    Plugin().SetReferenceTexts({"apple"});
    Say("apple");
    Plugin().StartRecord(true);
    ASSERT_TRUE(AwaitAnswers(1));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no speech token"), std::string::npos) << failures[0];
    EXPECT_TRUE(verified.empty());
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
