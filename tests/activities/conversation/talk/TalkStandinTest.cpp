// The talk activity played as a child plays it: the demo child signed in at the
// built stand-in, which serves the curriculum, the content set, its picture,
// question sound and music, and the speech; espeak-ng says the word into the
// microphone, the stand-in recognises and scores it, and the lesson moves on.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/activities/conversation/talk/TalkFixture.h"
#include "tests/speech/SpokenWord.h"

#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

namespace {

using TalkStandinTest = cards_testing::StandinLessonFixture<talk_testing::TalkFixture>;

// "Talk: Say the colour" of the lesson "Hello": the word of the drawn set said
// right gives stars and ends the activity.
TEST_F(TalkStandinTest, TheWordSaidIntoTheMicrophoneEndsTheActivity) {
    ASSERT_GT(standin.port(), 0);
    OpenActivity(0, 0, 0, 3, "Talk: Say the colour");
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<TalkActivity>() != nullptr; }));
    // The child speaks once the button records (after its first-use countdown).
    ASSERT_TRUE(Await([] { return Listening() && Game().SpeakButton->_isStart; }, 20000));
    const std::string word = Game().CompareWord;
    EXPECT_TRUE(word == "red" || word == "blue") << word;
    auto clip = speech_testing::SpokenWord(word);
    ASSERT_TRUE(clip);
    engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
    ASSERT_TRUE(Await([] { return StarsUp(); }, 20000));
    engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    EXPECT_TRUE(log.Contains("Percent of same word"));
    EXPECT_FALSE(log.Contains("Percent of same word 0.000000")) << "the stand-in heard the word";
    ASSERT_TRUE(Await([this] { return ended == 1; }, 20000));
    EXPECT_FALSE(DialogUp());
}

} // namespace
