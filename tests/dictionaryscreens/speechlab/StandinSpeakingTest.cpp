// The speaking game heard for real: espeak-ng says each word into the microphone while the
// speak button records, the stand-in recognises and scores it against the word, and the game
// scores it group by group.
#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/tools/StandinProcess.h"

#include "speechscreens/lab/SpeechLebResultPanel.h"

#include "engine/json/JsonUtility.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace speaking_testing {
namespace {

class StandinSpeakingTest : public SpeakingFixture {
protected:
    StandinSpeakingTest()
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

    // The child says the word into the microphone and the speak button records it.
    bool SayAndScore(const std::string& word) {
        auto clip = speech_testing::SpokenWord(word);
        if (!clip) return false;
        Game().sttButton->PrepareRecord();
        if (!Await([] { return Game().stageGame == Stage::Speaking; })) return false;
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        const bool scored = Await([] { return Game().stageGame == Stage::Result; }, 20000);
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
        return scored;
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

// A list of three words, two said right and one said as its minimal pair ("cat" for "hat"): the
// right ones score above the other and colour their groups, the result popup shows the average,
// and continuing starts a new list.
TEST_F(StandinSpeakingTest, ThreeWordsSaidIntoTheMicrophone) {
    ASSERT_GT(standin.port(), 0);
    const std::string twoSeconds = R"(,"mic_duration":"2")";
    tagWords["animals"] = "[" + Word("dog", {{"d", "d"}, {"o", "ao,aa"}, {"g", "g"}}, twoSeconds) + "," +
                          Word("apple", {{"a", "ae"}, {"pp", "p"}, {"le", "ah,l"}}, twoSeconds) + "," +
                          Word("hat", {{"h", "hh"}, {"a", "ae"}, {"t", "t"}}, twoSeconds) + "]";
    tagWords["easy"] = "[" + Word("cat", {}, twoSeconds) + "]";
    OpenFromTabBar();
    StartTag("animals");
    for (const std::string said : {"dog", "apple", "cat"}) {
        ASSERT_TRUE(SayAndScore(said)) << said;
        if (said != "cat") {
            const std::string& first = Panel().Sequence().at(0).alphabetObj.at(0)->Shown();
            EXPECT_TRUE(first.starts_with("<color=")) << said << ": " << first;
        }
        ASSERT_TRUE(AwaitCountdown()) << said;
        Game().NextRound(false, false);
        if (said != "cat") {
            ASSERT_TRUE(AwaitPlay()) << said;
        }
    }
    ASSERT_TRUE(Await([] { return Game().stageGame == Stage::EndGame; }, 300));
    const auto& records = Game().wordDict;
    ASSERT_EQ(records.size(), 3u);
    const int dog = records.at("dog").resultScore, apple = records.at("apple").resultScore;
    const int hat = records.at("hat").resultScore;
    EXPECT_GT(dog, hat);
    EXPECT_GT(apple, hat);
    EXPECT_GT(records.at("dog").phoneData.at(0).slotCount, 0);
    ASSERT_TRUE(Await([] { return !Game().resultPanel->scoreTxt->text().empty(); }, 300));
    EXPECT_EQ(Game().resultPanel->scoreTxt->text(), std::to_string((dog + apple + hat) / 3) + "%");

    Game().resultPanel->OnContinue();
    ASSERT_TRUE(AwaitPlay());
    EXPECT_EQ(DicVovodeGame::TagName, "easy");
    EXPECT_EQ(Game().currentWord, "cat");
}

} // namespace
} // namespace speaking_testing
