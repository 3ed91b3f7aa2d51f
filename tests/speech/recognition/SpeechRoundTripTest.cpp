// The child's voice through the whole road: espeak-ng says a word into the microphone's capture
// source, voice detection ends the talk, the plug-in sends it to the stand-in, which recognises
// and scores it with pocketsphinx.
#include "speech/recognition/AZSpeechRecognition.h"

#include "tests/backend/BackendFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/tools/StandinProcess.h"

#include "engine/app/BuildSettings.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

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

TEST_F(SpeechRoundTripTest, AnotherKeyIsRefused) {
    ASSERT_GT(standin.port(), 0);
    Plugin().appKey = "00000000000000000000000000000000";
    Plugin().SetReferenceTexts({"apple"});
    Say("apple");
    Plugin().StartRecord(true);
    ASSERT_TRUE(AwaitAnswers(1));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "HTTP/1.1 401 Unauthorized");
    EXPECT_TRUE(verified.empty());
}

} // namespace
} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
