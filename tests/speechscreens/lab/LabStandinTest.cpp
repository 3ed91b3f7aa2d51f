// The speech lab heard for real: espeak-ng says each word into the microphone while it is up,
// the stand-in recognises and scores it against the word, and the lab scores it per phonic.
#include "tests/speechscreens/lab/LabFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/tools/StandinProcess.h"

#include "engine/json/JsonUtility.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using lab_testing::LabFixture;
using SpeechLabAddOn::SpLManager;

class LabStandinTest : public LabFixture {
protected:
    LabStandinTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        // The speech-to-text service of the stand-in, with tokens it issues for the key it keeps; the rest
        // stays on the loopback server, which gives them to the child as the product's server does.
        std::ifstream file(folder.path() / "settings.json");
        std::stringstream text;
        text << file.rdbuf();
        const auto settings = engine::JsonUtility::Parse(text.str());
        EXPECT_TRUE(settings) << text.str();
        if (!settings) return;
        speechToken = [this] { return backend_testing::SpeechToken(standin.SpeechToken()); };
        Setting("speech_stt_base", (*settings)["speech_stt_base"].get<std::string>());
    }

    // The child says the word from now on.
    static void Say(const std::string& word) {
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    }
    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

// Two words said right score above the one said as its minimal pair ("hat" for "cat"), and the
// right ones' phonics score: three sets of one word each, the first opened from the home cell,
// the others as a picked tag opens them.
TEST_F(LabStandinTest, TheStandinScoresTwoWordsSaidRightAboveOneSaidWrong) {
    ASSERT_GT(standin.port(), 0);
    const std::string twoSeconds = R"(,"mic_duration":"2")";
    tagWords["easy"] = "[" + Word("cat", {{"c", "k"}, {"a", "ae"}, {"t", "t"}}, twoSeconds) + "]";
    tagWords["fruit"] = "[" + Word("apple", {{"a", "ae"}, {"pp", "p"}, {"le", "ah,l"}}, twoSeconds) + "]";
    tagWords["pets"] = "[" + Word("dog", {{"d", "d"}, {"o", "ao,aa"}, {"g", "g"}}, twoSeconds) + "]";
    std::vector<SpeechLabAddOn::SpeechWordResult> results;
    // Each word of the open set is said as given, its result kept.
    auto play = [&](const std::vector<std::string>& said) {
        for (std::size_t i = 0; i < said.size(); ++i) {
            ASSERT_TRUE(AwaitMic()) << said[i];
            // The stand-in may take longer to recognise on a busy machine than the engine's
            // stepped clock gives the button before it times out.
            Mic()._timeoutDuration = 600.0f;
            Say(said[i]);
            ASSERT_TRUE(AwaitResult(i + 1)) << said[i];
            engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
            results.push_back(Lab().speechWordResults[i]);
            ASSERT_TRUE(Await([] { return !MicUp(); }));
            Tap(*Result().continueBtn->gameObject());
        }
    };
    OpenFromHomeCell();
    play({"hat"});
    Lab().LoadDataByTag("fruit", 1);
    play({"apple"});
    Lab().LoadDataByTag("pets", 1);
    play({"dog"});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].word, "cat");
    EXPECT_GT(results[1].score, results[0].score);
    EXPECT_GT(results[2].score, results[0].score);
    for (std::size_t i : {1u, 2u}) {
        ASSERT_FALSE(results[i].phoneData.empty()) << i;
        EXPECT_GT(results[i].phoneData[0].slotCount, 0) << "the stand-in's phonemes match the phonics, word " << i;
        EXPECT_GT(results[i].phoneData[0].quality_score, 0) << i;
    }
}

} // namespace
