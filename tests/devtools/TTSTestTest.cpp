/*
 * Checks the speech test components by putting recorders in place of the synthesiser hooks of both
 * text-to-speech facades. A request made through TtsReuse lands in one list and one made through
 * TtsManager in the other, so a filled list beside an empty one shows which route a component
 * took. A derived fixture builds the send form from bare widgets and runs it once before a test
 * touches it.
 */
#include "devtools/TTSTest.h"
#include "speech/TtsManager.h"
#include "speech/TtsReuse.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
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

struct Spoken {
    std::string message;
    VoiceName voice;
    int pitch;
    // Only the presence of a callback is kept, which lets the defaulted equality compare a whole
    // request at once.
    bool hasCallback;
    bool operator==(const Spoken&) const = default;
};

// Records what reaches each text-to-speech facade.
class SpeechTest : public testing_support::EngineFixture {
protected:
    // Both hooks are static and capture this, so each new fixture points them at its own lists.
    SpeechTest() {
        TtsReuse::synthesiser = [this](SpeakRequest r) {
            reused.push_back({r.message, r.voice, r.voicePitch, static_cast<bool>(r.callback)});
        };
        TtsManager::synthesiser = [this](SpeakRequest r) {
            spoken.push_back({r.message, r.voice, r.voicePitch, static_cast<bool>(r.callback)});
        };
    }

    std::vector<Spoken> reused;
    std::vector<Spoken> spoken;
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
        // The range includes negative values, so a test can set a pitch such as -12.7.
        slider->minValue(-50.0f);
        slider->maxValue(50.0f);
        test->slider = slider;
        test->sendBtn = Add<engine::Button>("Send");
        test->nextBtn = Add<engine::Button>("Next");
        // Every widget is assigned before this step; afterwards the voice list is filled and its
        // starting choice made.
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
    // The value is an index, so 7 means the eighth option.
    EXPECT_EQ(test->dropdown->value(), 7);
    EXPECT_EQ(options[7].text, "zhCNXiaoyouNeural");
}

TEST_F(TTSTestSendTest, SendSpeaksTheTextThroughTheCacheWithTheChosenVoiceAndPitch) {
    test->sendBtn->onClick().Invoke();  // no text: nothing is spoken
    EXPECT_TRUE(reused.empty());

    test->input->text("Hello");
    slider->value(-12.7f);
    // The fraction is cut off towards zero: rounding or flooring -12.7 would give -13.
    EXPECT_EQ(test->inputPitch->text(), "-12");
    test->sendBtn->onClick().Invoke();

    // Next moves one voice on and speaks nothing itself; a pitch text that is not a number is then
    // sent as 0.
    test->nextBtn->onClick().Invoke();
    test->inputPitch->text("high");
    test->sendBtn->onClick().Invoke();

    const std::vector<Spoken> expected{{"Hello", VoiceName::zhCNXiaoyouNeural, -12, false},
                                       {"Hello", VoiceName::zhCNYunxiNeural, 0, false}};
    EXPECT_EQ(reused, expected);
    EXPECT_TRUE(spoken.empty());
}

TEST_F(SpeechTest, TheRepeatTestSpeaksAtOnceThenEverySixtySecondsOfGameTime) {
    auto* bug = engine::GameObject::Create("TTSTestBug")->AddComponent<TTSTestBug>();
    Step();
    EXPECT_TRUE(spoken.empty());  // nothing before StartTest
    bug->StartTest();
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0], (Spoken{"Hello world", VoiceName::enUSGuyNeural, 0, false}));

    // Quarter-second frames: a minute is 240 of them.
    Step(239, 0.25f);
    // 239 frames of 0.25 s make 59.75 s, so the repeat is still one frame away.
    EXPECT_EQ(spoken.size(), 1u);
    Step(1, 0.25f);
    EXPECT_EQ(spoken.size(), 2u);
    Step(240, 0.25f);
    EXPECT_EQ(spoken.size(), 3u);
    EXPECT_TRUE(reused.empty());
}

TEST_F(SpeechTest, WithoutASynthesiserTheCallbackRunsAtOnce) {
    TtsReuse::synthesiser = nullptr;
    int done = 0;
    // No step follows before the count is read, so the callback has to run inside Speak itself.
    TtsReuse::Instance()->Speak("Hi", VoiceName::enUSGuyNeural, 0, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

} // namespace
