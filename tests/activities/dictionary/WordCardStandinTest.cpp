// The word-card lesson heard for real: started from its lesson of the learning path
// against the built stand-in, which serves the cards, their pictures and sounds and the
// speech; each word said by espeak-ng into the microphone once the speak button records,
// to the lesson's next activity.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/activities/dictionary/GamifyFixture.h"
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
    // Says `said` once the speak button records on the card of `word`; done when the game
    // has gone on from the card.
    void SayAloud(std::int32_t card, const std::string& word, const std::string& said) {
        ASSERT_TRUE(AwaitOffer(card)) << word;
        ASSERT_EQ(Game().cardText->text(), word);
        Tap(*Game().sttButton->gameObject());
        ASSERT_TRUE(Await([] { return Game().sttButton->_isStart; })) << word;
        auto clip = speech_testing::SpokenWord(said);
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

// Each card said aloud on its one try: the stand-in scores the words it hears against the
// card's word, and after the last try the lesson goes on, whatever the last score.
TEST_F(WordCardStandinTest, TheCardsOfTheLessonSaidAloud) {
    ASSERT_GT(standin.port(), 0);
    OpenActivity(0, 1, 2, 2, "Speak: Dog, bird, cat");
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<DicGamify::DicGamifyManager>() != nullptr; }));
    const auto score = [](const std::string& word) { return SttManager::Instance()->GetPercentVerification(word); };
    SayAloud(0, "dog", "dog");
    EXPECT_GT(score("dog"), 0.8f);
    EXPECT_EQ(DailyLessonDataManager::Instance()->learnedWordList.size(), 3u);
    SayAloud(1, "bird", "bird");
    EXPECT_GT(score("bird"), 0.8f);
    SayAloud(2, "cat", "cat");
    EXPECT_GT(score("cat"), 0.8f);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 3000));
    EXPECT_EQ(Served("/api/game"), 2u);
    EXPECT_FALSE(DialogUp());
}

} // namespace
