#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "games/quiz/word_walk/CardController.h"
#include "games/quiz/word_walk/Player.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace word_walk_testing {
namespace {

using WordWalk::QuestionStatus;

class WordWalkBoard : public WordWalkFixture {
protected:
    // Taps the card and gives the board's status for it; after a wrong one, waits for the
    // mascot's lose turn to open the board again.
    QuestionStatus Answer(std::int32_t card) {
        TapCard(card);
        const QuestionStatus status = Track().CardState;
        if (status == QuestionStatus::False) {
            EXPECT_TRUE(Await([] { return !Track().isBlocking; }, 200));
        }
        return status;
    }
};

TEST_F(WordWalkBoard, CardsAreLaidInARowCentredOnTheBoardWithTheQuestion) {
    RaceTo("[" + TapQuestion("q1") + "]");
    const auto cards = Track().Cards();
    ASSERT_EQ(cards.size(), 4u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->gameObject()->name(), "Card" + std::to_string(i));
        EXPECT_FLOAT_EQ(cards[i]->transform()->localPosition().x, 1.1f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(Track().parentCards->localPosition().x, -0.75f);
    // Centred: the first and the last card lie as far to either side of the screen's middle.
    EXPECT_NEAR(CardPoint(0).x + CardPoint(3).x, 2.0f * 960.0f, 2.0f);
    EXPECT_EQ(Track().QuestionText->text(), "Find it");
    EXPECT_TRUE(Track().QuestionImage->gameObject()->activeSelf());
    EXPECT_TRUE(Track().guide->gameObject()->activeSelf());
}

// How the board presents and speaks a question: its picture and text by its type, its recorded
// voice when that downloaded (the music lowered meanwhile), else the synthesised question.
struct VoiceCase {
    const char* name;
    int questionType;
    const char* voice; // the question's introduction_voice_uri, none when empty
    bool picture;
    bool text;
    bool synthesised;
};

class WordWalkVoices : public WordWalkBoard, public testing::WithParamInterface<VoiceCase> {};

TEST_P(WordWalkVoices, TheQuestionIsShownByItsTypeAndAlwaysSpoken) {
    const VoiceCase& c = GetParam();
    testing_support::LogCapture log;
    const std::string voice = *c.voice ? R"(,"introduction_voice_uri":")" + Media(c.voice) + "\"" : "";
    // The correct card's picture does not download: the card still answers.
    std::string question = Question("q1", 0, Card("missing", true) + "," + Card("blue", false), voice);
    question.replace(question.find("\"question_type\":5"), 17, "\"question_type\":" + std::to_string(c.questionType));
    RaceTo("[" + question + "]");
    EXPECT_EQ(Track().QuestionImage->gameObject()->activeSelf(), c.picture);
    EXPECT_EQ(Track().QuestionText->text(), c.text ? "Find it" : "");
    EXPECT_EQ(log.Contains("[TTS] Speak 'Find it'"), c.synthesised);
    if (!c.synthesised) {
        ASSERT_TRUE(Await([] { return SoundManager::Instance()->GameMusicVolum() < 0.011f; }, 30));
        // Back to full once the clip has played.
        EXPECT_TRUE(Await([] { return SoundManager::Instance()->GameMusicVolum() > 0.999f; }, 100));
    }
    TapCard(0);
    EXPECT_EQ(Track().CardState, QuestionStatus::True);
}

INSTANTIATE_TEST_SUITE_P(Board, WordWalkVoices,
                         testing::Values(VoiceCase{"SpeechOnly", 2, "", false, false, true},
                                         VoiceCase{"ImageTextSpeech", 6, "", true, true, true},
                                         VoiceCase{"TextOnly", 0, "", false, true, true},
                                         VoiceCase{"RecordedVoice", 2, "voice.wav", false, false, false},
                                         VoiceCase{"VoiceMissing", 2, "missing.wav", false, false, true}),
                         [](const testing::TestParamInfo<VoiceCase>& info) { return std::string(info.param.name); });

// The statuses of the taps of one question, as the board shows them.
struct TapCase {
    const char* name;
    int answerType;
    std::vector<std::pair<bool, int>> cards; // correct, match key
    std::vector<std::int32_t> taps;
    std::vector<QuestionStatus> statuses;
    std::int32_t points; // once solved
};

class WordWalkTaps : public WordWalkBoard, public testing::WithParamInterface<TapCase> {};

TEST_P(WordWalkTaps, EachTapIsJudgedInTurn) {
    const TapCase& c = GetParam();
    std::string cards;
    const char* words[] = {"red", "blue", "green", "pink"};
    for (std::size_t i = 0; i < c.cards.size(); ++i)
        cards += (i ? "," : "") + Card(words[i], c.cards[i].first, 0, c.cards[i].second);
    RaceTo("[" + Question("q1", c.answerType, cards) + "," + TapQuestion("q2") + "]");
    std::vector<QuestionStatus> statuses;
    for (std::int32_t tap : c.taps) statuses.push_back(Answer(tap));
    EXPECT_EQ(statuses, c.statuses);
    ASSERT_EQ(Manager().Me()->gameResults.size(), 1u);
    EXPECT_EQ(Manager().Me()->gameResults.front().score, c.points);
}

using S = QuestionStatus;
INSTANTIATE_TEST_SUITE_P(
    Board, WordWalkTaps,
    testing::Values(
        TapCase{"OneRightAtOnce", 0, {{true, 0}, {false, 0}, {false, 0}, {false, 0}}, {0}, {S::True}, 10},
        TapCase{
            "OneAfterAWrongTap", 0, {{true, 0}, {false, 0}, {false, 0}, {false, 0}}, {1, 0}, {S::False, S::True}, 7},
        // Two correct cards: a wrong tap between them drops the first.
        TapCase{"TwoWithAWrongTapBetween",
                1,
                {{true, 0}, {true, 0}, {false, 0}},
                {0, 2, 0, 1},
                {S::Wait, S::False, S::Wait, S::True},
                6},
        TapCase{"MatchPairs",
                4,
                {{true, 1}, {true, 1}, {true, 2}, {true, 2}},
                {0, 1, 2, 3},
                {S::Wait, S::Wait, S::Wait, S::True},
                10},
        TapCase{"MatchOfTwoKeys",
                4,
                {{true, 1}, {true, 1}, {true, 2}, {true, 2}},
                {0, 2, 0, 1, 2, 3},
                {S::Wait, S::False, S::Wait, S::Wait, S::Wait, S::True},
                7},
        // A card tapped twice in one try counts once.
        TapCase{"TwoTappedTwice", 1, {{true, 0}, {true, 0}, {false, 0}}, {0, 0, 1}, {S::Wait, S::Wait, S::True}, 10}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(WordWalkBoard, APressHeldBeyondASecondSelectsNothing) {
    testing_support::LogCapture log;
    RaceTo("[" + TapQuestion("q1") + "]");
    TapCard(1, 1.04f);
    EXPECT_TRUE(log.Contains(">>>CANCEL_SELECT"));
    EXPECT_FALSE(log.Contains("Card1 is selected"));
    EXPECT_FALSE(Track().Cards()[1]->wasClicked);
    EXPECT_EQ(Manager().repeatCount, 0);
    // Just under the second it is a tap.
    TapCard(1, 0.94f);
    EXPECT_TRUE(log.Contains("Card1 is selected"));
    EXPECT_EQ(Manager().repeatCount, 1);
}

TEST_F(WordWalkBoard, AWrongTapBlocksTheBoardUntilTheMascotsLoseTurnEnds) {
    RaceTo("[" + TapQuestion("q1") + "]");
    TapCard(1);
    EXPECT_TRUE(Track().isBlocking);
    TapCard(0);
    EXPECT_EQ(Manager().gameIndex, 0);
    ASSERT_TRUE(Await([] { return !Track().isBlocking; }, 200));
    EXPECT_FALSE(Track().Cards()[1]->wasClicked);
    TapCard(0);
    EXPECT_EQ(Manager().gameIndex, 1);
}

TEST_F(WordWalkBoard, OrderCardsDraggedIntoTheirSlotsAreSubmittedLeftToRight) {
    testing_support::LogCapture log;
    // Orders 2, 3, 1: the board wants card 2, card 0, card 1 from the left.
    RaceTo("[" + Question("q1", 3, Card("red", true, 2) + "," + Card("blue", true, 3) + "," + Card("green", true, 1)) +
           "," + TapQuestion("q2") + "]");
    EXPECT_TRUE(Track().IsCanDrag);
    EXPECT_EQ(Track().answerOrder, (std::vector<std::int32_t>{1, 2, 0}));
    // Card 2 over card 1 only: card 0, card 2, card 1, which is wrong, so nothing goes in.
    DragCard(2, 1);
    Wait(0.2f);
    EXPECT_FALSE(log.Contains("Type[order]"));
    EXPECT_EQ(Track().Cards()[2]->order, 1);
    // On over card 0: card 2, card 0, card 1.
    DragCard(2, 0);
    EXPECT_FALSE(log.Contains("Type[order]"));
    Wait(0.12f);
    EXPECT_EQ(Track().Cards()[2]->order, 0);
    EXPECT_EQ(Track().Cards()[0]->order, 1);
    EXPECT_EQ(Track().Cards()[1]->order, 2);
    EXPECT_TRUE(log.Contains("//// Type[order]/state+[True]"));
    EXPECT_EQ(Track().CardState, QuestionStatus::True);
    EXPECT_EQ(Manager().gameIndex, 1);
    EXPECT_EQ(Manager().Me()->gameResults.front().score, 10);
}

TEST_F(WordWalkBoard, ARightAnswerClearsTheBoardAndTheMascotWalksOnToTheNextQuestion) {
    RaceTo(TapQuestions(2));
    TapCard(0);
    EXPECT_TRUE(Track().isBlocking);
    EXPECT_EQ(Track().scoreText->text(), "+10");
    Wait(1.9f);
    EXPECT_EQ(Track().Cards().size(), 4u);
    Wait(0.2f);
    // Two seconds after the answer the cards are gone and the mascot attacks.
    EXPECT_TRUE(Track().Cards().empty());
    EXPECT_TRUE(Track().player->anim->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    AwaitBoard();
    EXPECT_EQ(Track().currectQuestions->_id, "q2");
    int finished = 0;
    Manager().OnFinished.Add(&Manager(), [&] { ++finished; });
    TapCard(0);
    ASSERT_TRUE(Await([&] { return finished == 1; }, 300));
}

} // namespace
} // namespace word_walk_testing
