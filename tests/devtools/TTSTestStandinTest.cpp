// The text-to-speech test scene speaking for real: the stand-in issues the token and
// synthesises the text with espeak-ng, and the clip plays for the time the text takes to say.
#include "devtools/TTSTest.h"
#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "tests/backend/RequestFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NetworkWait.h"
#include "tests/tools/StandinProcess.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class TTSTestStandinTest : public testing_support::EngineFixture {
protected:
    TTSTestStandinTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        std::string error;
        EXPECT_TRUE(engine::BuildSettings::Load((folder.path() / "settings.json").string(), &error)) << error;
        // A child signed in at the stand-in, whose REST API gives it the speech service's tokens.
        backend_testing::UseProductionServer(standin.ChildToken());
    }

    // Seconds of the clip the scene's text plays as.
    float Spoken(const std::string& text) {
        auto* test = engine::GameObject::Create("TTSTest")->AddComponent<TTSTestSend>();
        test->input = engine::GameObject::Create("Input")->AddComponent<engine::InputField>();
        test->dropdown = engine::GameObject::Create("Voice")->AddComponent<engine::Dropdown>();
        test->sendBtn = engine::GameObject::Create("Send")->AddComponent<engine::Button>();
        Step();
        test->dropdown->value(static_cast<int>(TTSConfig::VoiceName::enUSJennyNeural));
        test->input->text(text);
        std::shared_ptr<engine::AudioClip> clip;
        TtsManager::Instance()->onSpeakStart = nullptr;
        const auto listener = TtsManager::Instance()->speech->OnSpeakStart.Add(
            [&](std::shared_ptr<engine::AudioClip> started) { clip = started; });
        test->sendBtn->onClick().Invoke();
        EXPECT_TRUE(RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return clip != nullptr;
            },
            2000));
        TtsManager::Instance()->speech->OnSpeakStart.Remove(listener);
        return clip ? clip->length() : -1.0f;
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
};

TEST_F(TTSTestStandinTest, TheSceneSpeaksThroughTheStandinForAsLongAsTheTextTakes) {
    ASSERT_GT(standin.port(), 0);
    const float hello = Spoken("Hello");
    const float story = Spoken("Once upon a time a little cat found a big red apple under the old tree");
    EXPECT_GT(hello, 0.2f);
    EXPECT_LT(hello, 1.5f);
    EXPECT_GT(story, 2.5f);
    EXPECT_LT(story, 9.0f);
    // Both were kept by the cache, so saying one again asks nothing more of the stand-in.
    EXPECT_EQ(TtsReuse::Instance()->reuseWords.size(), 2u);
    ASSERT_TRUE(TtsManager::Instance()->speech->activeList.size() >= 1);
    EXPECT_TRUE(TtsManager::Instance()->speech->activeList.back()->isPlaying());
}

} // namespace
