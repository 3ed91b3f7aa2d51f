#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::FrameFixture;
using cards_testing::kSoundSeconds;
using speech_testing::Utterance;

// The frame's game with a loopback speech service whose every utterance lasts 1 s.
class SpokenWordsTest : public FrameFixture {
protected:
    speech_testing::LoopbackSynthesis synthesis{1.0f};
};

// A question without a recording is said in the set's voice before taps count; a
// picture word ("image") is said in its own voice even when its recording is held,
// and its answer ends half a second after the speech, not after the recording.
TEST_F(SpokenWordsTest, TheQuestionAndAPictureWordAreSaidInTheirVoices) {
    OneGame(R"("s1")");
    const std::string word = R"({"text":"red","is_correct":true,"voice_name":"enUSAriaNeural","img_uri":")" +
                             Media("red.png") + R"(","sound_uri":")" + Media("red.wav") + R"(","type":"image"})";
    games["g1"] =
        "[" + Set("s1", word, Rect(10), R"(,"question":"Tap the red one","voice_name":"enUSAshleyNeural")") + "]";
    StartAndAsk();
    EXPECT_EQ(synthesis.Spoken(), (std::vector<Utterance>{{"Tap the red one", "enUSAshleyNeural", 0}}));
    ASSERT_TRUE(Handler().audioDict().contains(Media("red.wav")));
    int completions = 0;
    Handler().OnEventCompleted.Add([&] { ++completions; });
    Tap(*Button(0).gameObject());
    ASSERT_TRUE(Await([this] { return synthesis.Spoken().size() == 2; }));
    EXPECT_EQ(synthesis.Spoken()[1], (Utterance{"red", "enUSAriaNeural", 0}));
    Wait(kSoundSeconds + 0.2f);
    EXPECT_EQ(completions, 0) << "not done when the recording would have ended";
    ASSERT_TRUE(Await([&] { return completions == 1; }));
}

// Once the question has been asked the repeat button comes in; tapping it asks the
// question again, and taps wait until it has been said.
TEST_F(SpokenWordsTest, TheRepeatButtonAsksTheQuestionAgain) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10), R"(,"question":"Tap the red one")") + "]";
    StartAndAsk();
    RectMapperHandler& handler = Handler();
    Wait(0.5f);
    EXPECT_TRUE(handler.repeat_Button->interactable());
    EXPECT_LT(handler.repeat_RectTransform->anchoredPosition().y, 0.0f) << "moved in below the top edge";
    Tap(*handler.repeat_Button->gameObject());
    EXPECT_FALSE(handler.isQuestionEnd);
    ASSERT_TRUE(Await([this] { return synthesis.Spoken().size() == 2; }));
    EXPECT_EQ(synthesis.Spoken()[1].text, "Tap the red one");
    ASSERT_TRUE(Await([&] { return handler.isQuestionEnd; }));
}

} // namespace
