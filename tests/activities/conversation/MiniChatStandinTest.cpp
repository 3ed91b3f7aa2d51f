// The stand-in's mini-chat lesson heard for real: started from its lesson of
// the learning path against the built stand-in, each question answered by
// espeak-ng's voice into the microphone once the speak button records,
// recognised and scored by the stand-in, to the lesson's next activity.
#include "activities/conversation/minichat/MinichatManager.h"
#include "tests/activities/cards/FrameFixture.h"
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/support/NetworkWait.h"

#include "speech/buttons/SttButton.h"

#include "engine/core/Object.h"
#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class MiniChatStandinTest : public cards_testing::StandinLessonFixture<cards_testing::FrameFixture> {
protected:
    static MinichatManager* Player() { return engine::Object::FindObjectOfType<MinichatManager>(); }

    // Says the text once the question's microphone records; done when the
    // player has gone on from the question.
    void SayAloud(const std::string& question, const std::string& text) {
        ASSERT_TRUE(Await([&] {
            MinichatManager* player = Player();
            return player && player->currentNode && player->currentNode->node_name == question && player->mic &&
                   player->mic->_isStart;
        })) << question;
        auto clip = speech_testing::SpokenWord(text);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        ASSERT_TRUE(RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                MinichatManager* player = Player();
                return !player || !player->currentNode || player->currentNode->node_name != question;
            },
            3000))
            << question;
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    }
};

TEST_F(MiniChatStandinTest, TheHelloLessonAnsweredAloud) {
    ASSERT_GT(standin.port(), 0);
    OpenActivity(0, 0, 0, 2, "Talk: Hello, Pira");
    SayAloud("ask", "hello");
    SayAloud("what-colour", "red");
    ASSERT_TRUE(Await([this] { return ended == 1; }, 6000));
    EXPECT_FALSE(log.Contains(R"(PlayNode : {"type":2,"node_name":"retry")")) << "hello was heard as hello";
}

} // namespace
