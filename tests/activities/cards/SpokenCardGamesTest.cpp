#include "tests/activities/cards/DragComboFixture.h"
#include "tests/activities/cards/TreasureFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"

#include <gtest/gtest.h>

namespace {

using speech_testing::Utterance;

// The card games with a loopback speech service whose every utterance lasts half a second.
template <typename Fixture>
class Spoken : public Fixture {
protected:
    speech_testing::LoopbackSynthesis synthesis{0.5f};
};

using SpokenTreasureTest = Spoken<cards_testing::TreasureFixture>;
using SpokenDragComboTest = Spoken<cards_testing::DragComboFixture>;

// Without a recorded introduction the guide says the set's text before play begins;
// a card without a found sound says its text in its voice when it is found.
TEST_F(SpokenTreasureTest, TheIntroductionAndAFindWithoutASoundAreSaid) {
    OneGame(R"("s1")");
    games["g1"] = Game(Set("s1",
                           R"({"_id":"a","image_holder_uri":")" + Media("a.png") +
                               R"(","clickable":true,"tts_message":"a cat","voice_name":"enUSAriaNeural"})",
                           Place(10), R"(,"tts_message":"Find the cat","voice_name":"enUSAshleyNeural")"));
    StartAndPlay();
    ASSERT_FALSE(synthesis.Spoken().empty());
    EXPECT_EQ(synthesis.Spoken()[0].text, "Find the cat");
    EXPECT_EQ(synthesis.Spoken()[0].voice, "enUSAshleyNeural");
    TapTreasure("a");
    ASSERT_TRUE(Await([this] { return synthesis.Spoken().size() == 2; }));
    EXPECT_EQ(synthesis.Spoken()[1], (Utterance{"a cat", "enUSAriaNeural", 0}));
}

// A pressed choice whose sound did not come says its text instead; one whose sound
// came plays it and says nothing.
TEST_F(SpokenDragComboTest, APressWithoutItsSoundSaysTheText) {
    OneGame(R"("s1")");
    const std::string said =
        R"(,"drag_sound_uri":")" + Media("missing.wav") + R"(","tts_message":"a shoe","voice_name":"enUSAriaNeural")";
    const std::string played = R"(,"drag_sound_uri":")" + Media("hat.wav") + R"(","tts_message":"a hat")";
    games["g1"] = "[" +
                  Data("s1", ComboSet("bowl", Node(0, Choice("egg", false, 5, 5) + "," +
                                                          Choice("shoe", true, 65, 5, 0, 0, "", said) + "," +
                                                          Choice("hat", true, 85, 5, 0, 0, "", played)))) +
                  "]";
    StartAndPlay();
    const std::size_t before = synthesis.Spoken().size();
    Tap(*ChoiceItem("hat").gameObject());
    Step(10);
    EXPECT_EQ(synthesis.Spoken().size(), before) << "its own sound plays";
    Tap(*ChoiceItem("shoe").gameObject());
    ASSERT_TRUE(Await([&] { return synthesis.Spoken().size() == before + 1; }));
    EXPECT_EQ(synthesis.Spoken().back(), (Utterance{"a shoe", "enUSAriaNeural", 0}));
}

} // namespace
