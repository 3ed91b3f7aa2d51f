#include "devtools/TTSTest.h"
#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/NetworkWait.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TTSConfig::VoiceName;

using speech_testing::Utterance;

// The test scenes against a loopback speech service.
class SpeechTest : public testing_support::EngineFixture {
protected:
    bool AwaitSpeech(const std::function<bool()>& condition, int frameLimit = 500, float dt = kDefaultDt) {
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return condition();
            },
            frameLimit, dt);
    }
    std::vector<Utterance> Spoken() const { return synthesis.Spoken(); }

    speech_testing::LoopbackSynthesis synthesis{0.25f};
};

class TTSTestSendTest : public SpeechTest {
protected:
    TTSTestSendTest() {
        engine::GameObject* object = engine::GameObject::Create("TTSTest");
        test = object->AddComponent<TTSTestSend>();
        test->input = Add<engine::InputField>("Input");
        test->dropdown = Add<engine::Dropdown>("Voice");
        test->inputPitch = Add<engine::InputField>("Pitch");
        slider = Add<engine::Slider>("Slider");
        slider->minValue(-50.0f);
        slider->maxValue(50.0f);
        test->slider = slider;
        test->sendBtn = Add<engine::Button>("Send");
        test->nextBtn = Add<engine::Button>("Next");
        Step();
    }

    template <typename T>
    static T* Add(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    TTSTestSend* test = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(TTSTestSendTest, TheVoiceListHoldsEveryVoiceInValueOrderAndStartsOnXiaoyou) {
    const auto& options = test->dropdown->options();
    ASSERT_EQ(options.size(), 35u);
    EXPECT_EQ(options.front().text, "enUSJessaNeural");
    EXPECT_EQ(options[1].text, "enUSGuyNeural");
    EXPECT_EQ(options.back().text, "enUSTonyNeural");
    EXPECT_EQ(test->dropdown->value(), 7);
    EXPECT_EQ(options[7].text, "zhCNXiaoyouNeural");
}

TEST_F(TTSTestSendTest, SendSpeaksTheTextThroughTheCacheWithTheChosenVoiceAndPitch) {
    test->sendBtn->onClick().Invoke(); // no text: nothing is spoken

    test->input->text("Hello");
    slider->value(-12.7f);
    EXPECT_EQ(test->inputPitch->text(), "-12");
    test->sendBtn->onClick().Invoke();
    ASSERT_TRUE(AwaitSpeech([&] { return TtsReuse::Instance()->reuseWords.size() == 1; }));

    test->nextBtn->onClick().Invoke();
    test->inputPitch->text("high");
    test->sendBtn->onClick().Invoke();
    ASSERT_TRUE(AwaitSpeech([&] { return TtsReuse::Instance()->reuseWords.size() == 2; }));

    const std::vector<Utterance> expected{{"Hello", "zhCNXiaoyouNeural", -12}, {"Hello", "zhCNYunxiNeural", 0}};
    EXPECT_EQ(Spoken(), expected);
    // Both went through the cache, which now holds them.
    EXPECT_EQ(TtsReuse::Instance()->reuseWords[0], TtsReuse::Key("Hello", VoiceName::zhCNXiaoyouNeural));
}

TEST_F(SpeechTest, TheRepeatTestSpeaksAtOnceThenEverySixtySecondsOfGameTime) {
    auto* bug = engine::GameObject::Create("TTSTestBug")->AddComponent<TTSTestBug>();
    Step();
    EXPECT_EQ(bug->message, std::vector<std::string>{"Hello world"});
    const int started = engine::Time::frameCount();
    bug->StartTest();
    ASSERT_TRUE(AwaitSpeech([&] { return Spoken().size() == 1; }, 500, 0.25f));
    EXPECT_EQ(Spoken()[0], (Utterance{"Hello world", "enUSGuyNeural", 0}));
    // Not through the cache: the same text is asked of the service again a minute later.
    EXPECT_TRUE(!TtsReuse::IsLive() || TtsReuse::Instance()->reuseWords.empty());

    // Quarter-second frames: a minute is 240 of them, from the start of the test.
    ASSERT_TRUE(AwaitSpeech([&] { return Spoken().size() == 2; }, 300, 0.25f));
    EXPECT_NEAR(engine::Time::frameCount() - started, 240, 3);
}

TEST_F(SpeechTest, AnEmptyTextCallsBackAtOnceWithoutARequest) {
    int done = 0;
    TtsReuse::Instance()->Speak("", VoiceName::enUSGuyNeural, 0, [&] { ++done; });
    TtsManager::Instance()->Speak("", [&] { ++done; });
    EXPECT_EQ(done, 2);
    Step();
    EXPECT_TRUE(Spoken().empty());
}

} // namespace
