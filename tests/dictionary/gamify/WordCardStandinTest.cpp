// The word-card lesson heard for real: started from its lesson of the learning path
// against the built stand-in, which serves the cards, their pictures and sounds and the
// speech; each word said by espeak-ng into the microphone once the speak button records,
// to the lesson's next activity.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/dictionary/gamify/GamifyFixture.h"
#include "tests/speech/SpokenWord.h"
#include "tests/support/NetworkWait.h"

#include "learning/DailyLessonDataManager.h"
#include "speech/recognition/SttManager.h"

#include "engine/media/CaptureSource.h"
#include "engine/media/Microphone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class WordCardStandinTest : public cards_testing::StandinLessonFixture<gamify_testing::GamifyFixture> {
protected:
    // Says the word once the speak button records; done when the game has gone on from the card.
    void SayAloud(std::int32_t card, const std::string& word) {
        ASSERT_TRUE(AwaitOffer(card)) << word;
        ASSERT_EQ(Game().cardText->text(), word);
        Tap(*Game().sttButton->gameObject());
        ASSERT_TRUE(Await([] { return Game().sttButton->_isStart; })) << word;
        auto clip = speech_testing::SpokenWord(word);
        ASSERT_TRUE(clip);
        engine::Microphone::captureSource(std::make_shared<engine::ClipCapture>(*clip));
        ASSERT_TRUE(RunUntil(
            [card] {
                testing_support::AwaitLoopback();
                return Game().cardIndex != card || !Offered();
            },
            3000))
            << word;
        engine::Microphone::captureSource(std::make_shared<engine::SilentCapture>());
    }
};

TEST_F(WordCardStandinTest, TheCardsOfTheLessonSaidAloud) {
    ASSERT_GT(standin.port(), 0);
    OpenActivity(0, 1, 2, 2, "Speak: Cat, dog, bird");
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<DicGamify::DicGamifyManager>() != nullptr; }));
    int heard = 0;
    SayAloud(0, "cat");
    heard += SttManager::Instance()->GetPercentVerification("cat") > 0.0f;
    SayAloud(1, "dog");
    heard += SttManager::Instance()->GetPercentVerification("dog") > 0.0f;
    SayAloud(2, "bird");
    ASSERT_TRUE(Await([this] { return ended == 1; }, 3000));
    EXPECT_EQ(heard, 2) << "the stand-in scored the words it heard";
    EXPECT_EQ(Served("/api/game"), 2u);
    EXPECT_EQ(DailyLessonDataManager::Instance()->learnedWordList.size(), 3u);
    EXPECT_FALSE(DialogUp());
}

} // namespace
