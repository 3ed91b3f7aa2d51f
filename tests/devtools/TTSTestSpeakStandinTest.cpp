// The text-to-speech test scene's speak buttons heard for real: espeak-ng says the word into the
// microphone, the stand-in recognises and scores it, and the star button shows the stars.
#include "devtools/DevScenes.h"
#include "devtools/TTSTestSpeak.h"
#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "tests/backend/RequestFixture.h"
#include "tests/backend/BackendFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/support/LogCapture.h"
#include "tests/tools/StandinProcess.h"

#include "backend/storage/DeviceConfig.h"

#include "engine/app/BuildSettings.h"
#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 64.0f;

class TTSTestSpeakStandinTest : public backend_testing::BackendFixture {
protected:
    TTSTestSpeakStandinTest()
        : standin(
              folder.path() / "data", folder.path() / "requests.log",
              {"--app-settings", VORLEX_SETTINGS, "--app-settings-out", (folder.path() / "settings.json").string()}) {
        std::string error;
        EXPECT_TRUE(engine::BuildSettings::Load((folder.path() / "settings.json").string(), &error)) << error;
        // A child signed in at the stand-in, whose REST API gives it the speech service's tokens.
        backend_testing::UseProductionServer(standin.ChildToken());
        for (const DevScenes::Entry& entry : DevScenes::All())
            engine::SceneManager::RegisterScene(entry.name, entry.build);
        // The device has had its countdowns.
        DeviceConfig::Instance()->TutorialMicrophoneChild(2);
        engine::SceneManager::LoadScene("TestTTS");
        Step(2, kFrame);
        speak = engine::Object::FindObjectOfType<TTSTestSpeak>();
    }
    ~TTSTestSpeakStandinTest() override { engine::BuildSettings::Reset(); }

    // The log lines that hold the text.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.message.find(text) != std::string::npos) lines.push_back(entry.message);
        return lines;
    }
    // A finger down and up on the object through the engine's input.
    void Tap(engine::GameObject& object) {
        std::vector<engine::Vector3> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Touch touch;
        touch.position = engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
        for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            touch.phase = phase;
            engine::Input::SetTouches({touch});
            Step(1, kFrame);
        }
        engine::Input::SetTouches({});
    }
    // The child says the word from now on.
    static void Say(const std::string& word) {
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    }
    bool Await(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return condition();
            },
            3000, kFrame);
    }
    // The word said to the star button, which is assessed against the typed text; its stars.
    int StarsFor(const std::string& typed, const std::string& said) {
        SttButtonV2& button = *speak->starButton;
        speak->input->text(typed);
        const std::size_t heard = Lines("stars for").size();
        Tap(*button.gameObject());
        EXPECT_TRUE(Await([&] { return button.micState() == SttButtonV2::MicState::Listening; }));
        Say(said);
        Step(96, kFrame); // 1.5 s
        Tap(*button.gameObject());
        EXPECT_TRUE(Await([&] { return Lines("stars for").size() > heard; }));
        return button.resultStar;
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;
    testing_support::LogCapture log;
    TTSTestSpeak* speak = nullptr;
};

TEST_F(TTSTestSpeakStandinTest, TheStarButtonGivesThreeStarsForTheRightWordAndFewerForAnother) {
    ASSERT_GT(standin.port(), 0);
    ASSERT_TRUE(speak && speak->starButton && speak->wordButton);
    EXPECT_EQ(StarsFor("apple", "apple"), 3);
    EXPECT_TRUE(log.Contains("[TTSTest] 3 stars for apple"));
    EXPECT_LT(StarsFor("table", "apple"), 3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(TTSTestSpeakStandinTest, TheOlderButtonHearsTheWord) {
    ASSERT_GT(standin.port(), 0);
    SttButton& button = *speak->wordButton;
    speak->input->text("apple");
    Tap(*button.gameObject());
    ASSERT_TRUE(Await([&] { return button.MicButtonState() == SttButton::MicState::Chat; }));
    Say("apple");
    Step(96, kFrame);
    Tap(*button.gameObject());
    ASSERT_TRUE(Await([&] { return !Lines("[TTSTest] heard").empty(); }));
    EXPECT_EQ(Lines("[TTSTest] heard"), std::vector<std::string>{"[TTSTest] heard Apple."});
}

} // namespace
