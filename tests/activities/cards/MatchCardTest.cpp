#include "tests/activities/cards/MatchFixture.h"

#include "learning/DailyLessonDataManager.h"

#include "speech/tts/TtsManager.h"

#include "foundation/ui/SpriteAnimate.h"

#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::MatchFixture;

class MatchCardTest : public MatchFixture {
protected:
    // Plays the lesson's one set until taps count; the card with the first finger hint.
    CardDisplay* Ready(const std::string& deck) {
        Game("MC", R"("d1")");
        games["g1"] = "[" + deck + "]";
        StartAndPlay();
        return Await([] { return Manager().IsWaitStartGame; }) ? Loader().tempMatch1.get() : nullptr;
    }
};

// A set of 8 cards makes 4 slots and is won at the fourth pair: the win sound
// plays, 0.2 s later the celebration starts and the lesson moves on once.
TEST_F(MatchCardTest, EightCardsAreWonAtTheFourthPairWithTheWinSoundBeforeTheCelebration) {
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(4)) + "]";
    StartAndPlay();
    EXPECT_EQ(Manager().MatchCardCount, 4);
    ASSERT_EQ(engine::Object::FindObjectOfType<MatchCardCorrect>()->rectList.size(), 4u);
    ASSERT_TRUE(Await([] { return Manager().IsWaitStartGame; }));
    // The first pair is taught by the finger: the hinted card and then its partner.
    CardDisplay* first = Loader().tempMatch1.get();
    ASSERT_TRUE(first->fingerMatchCard->activeSelf());
    ASSERT_TRUE(FindPair(first));
    EXPECT_EQ(Manager().CountCorrectMatching, 1);
    for (int pair = 2; pair <= 4; ++pair) {
        std::vector<CardDisplay*> left = Cards();
        const auto open = std::find_if(left.begin(), left.end(), [](CardDisplay* card) { return !card->isCorrectMC; });
        ASSERT_NE(open, left.end());
        if (pair < 4) {
            ASSERT_TRUE(FindPair(*open));
            continue;
        }
        CardDisplay* partner = Partner(*open);
        Tap(*(*open)->gameObject());
        Wait(0.6f);
        Tap(*partner->gameObject());
    }
    EXPECT_EQ(Loader().soundclipList.size(), 8u);
    ASSERT_TRUE(Await([&] { return Playing(Manager().charaterOut); }, 500));
    EXPECT_EQ(Manager().CountCorrectMatching, 4);
    EXPECT_EQ(ended, 0) << "the win sound comes first";
    Wait(0.3f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Loader().soundclipList.empty()) << "the card sounds are released";
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
}

// One of three sets is played, and only its words are recorded.
TEST_F(MatchCardTest, OneSetIsDrawnAndOnlyItsWordsAreRecorded) {
    Game("MC", R"("d1","d2","d3")");
    games["g1"] = "[" + Deck("d1", Pairs(2)) + "," + Deck("d2", Pairs(3)) + "," + Deck("d3", Pairs(4)) + "]";
    StartAndPlay();
    const int pairs = Manager().MatchCardCount;
    ASSERT_GE(pairs, 2);
    ASSERT_LE(pairs, 4);
    const auto& words = DailyLessonDataManager::Instance()->learnedWordList;
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words.front().word, "d" + std::to_string(pairs - 1));
}

// A tapped card plays its clip, not its text, and shows no popup; the second card
// of a found pair shows its word in the popup.
TEST_F(MatchCardTest, ACardPlaysItsClipAndShowsItsWordOnlyWhenFound) {
    CardDisplay* first = Ready(Deck("d1", Pairs(2)));
    ASSERT_NE(first, nullptr);
    CardDisplay* partner = Partner(first);
    engine::Animator* popup = Manager().popup_text.get();
    Tap(*first->gameObject());
    EXPECT_TRUE(Playing(first->cardClip));
    EXPECT_FALSE(TtsManager::Instance()->IsSpeaking());
    EXPECT_FALSE(popup->GetCurrentAnimatorStateInfo(0).IsName("PopUpText"));
    Wait(0.6f);
    Tap(*partner->gameObject());
    Wait(0.6f);
    EXPECT_TRUE(popup->GetCurrentAnimatorStateInfo(0).IsName("PopUpText"));
    EXPECT_EQ(Manager().text_popup->text(), partner->ttsText);
    EXPECT_TRUE(Playing(partner->cardClip));
    // A found card ignores taps.
    ASSERT_TRUE(Await([] { return !Manager().IsWaitAniCardEnd; }, 500));
    const int taps = Loader().openCardCount;
    Tap(*first->gameObject());
    EXPECT_EQ(Loader().openCardCount, taps);
}

// A sprite-sheet picture shows its first frame until its pair is found; it plays
// then when both cards are sheets, and never beside a plain picture.
TEST_F(MatchCardTest, ASpriteSheetPlaysOnlyWhenFoundBesideAnotherSheet) {
    const std::string sheet =
        R"(,"is_sprite_sheet":true,"sprite_sheet_data":{"column":2,"row":1,"frame_ms":100,"loop_count":-1})";
    ASSERT_NE(Ready(Deck("d1", Card("a", 1, sheet) + "," + Card("b", 1, sheet) + "," + Card("c", 2, sheet) + "," +
                                   Card("d", 2))),
              nullptr);
    std::map<std::string, CardDisplay*> byWord;
    for (CardDisplay* card : Cards()) byWord[card->ttsText] = card;
    for (const char* word : {"a", "b", "c"}) {
        EXPECT_TRUE(byWord[word]->isSpriteSheet) << word;
        EXPECT_EQ(byWord[word]->GetSprite()->rect().width, 4.0f) << "the first of two frames";
    }
    EXPECT_FALSE(byWord["d"]->isSpriteSheet);
    ASSERT_TRUE(FindPair(Loader().tempMatch1.get()));
    for (CardDisplay* card : Cards())
        if (!card->isCorrectMC) {
            ASSERT_TRUE(FindPair(card));
            break;
        }
    EXPECT_TRUE(byWord["a"]->ImageSpriteAnimate()->isPlaying());
    EXPECT_TRUE(byWord["b"]->ImageSpriteAnimate()->isPlaying());
    EXPECT_FALSE(byWord["c"]->ImageSpriteAnimate()->isPlaying()) << "its partner is a plain picture";
}

// Taps count from 6 s after the start sequence begins when the faces show before
// the shuffle, and from 8 s when they show after it; the hinted card is tapped
// just before and just after.
struct StartCase {
    bool closeDeck;
    float tapsFrom;
};

class MatchStartTest : public MatchCardTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MatchStartTest, TapsCountOnlyOnceTheStartSequenceIsOver) {
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(2), GetParam().closeDeck) + "]";
    StartAndPlay();
    CardDisplay* first = Loader().tempMatch1.get();
    Wait(GetParam().tapsFrom - 0.2f);
    EXPECT_FALSE(Manager().IsWaitStartGame);
    Tap(*first->gameObject());
    EXPECT_EQ(Loader().openCardCount, 0);
    Wait(0.3f);
    EXPECT_TRUE(Manager().IsWaitStartGame);
    EXPECT_TRUE(first->fingerMatchCard->activeSelf());
    Tap(*first->gameObject());
    EXPECT_EQ(Loader().openCardCount, 1);
    EXPECT_EQ(Board().cardStart.get(), first);
}

INSTANTIATE_TEST_SUITE_P(FacesBeforeOrAfter, MatchStartTest,
                         ::testing::Values(StartCase{true, 6.0f}, StartCase{false, 8.0f}));

// The shuffle animation has a flag for 2, 3 and 4 pairs; 10 cards play none but
// their places are still drawn anew.
struct ShuffleCase {
    int pairs;
    const char* flag; // nullptr: none
};

class MatchShuffleTest : public MatchCardTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(MatchShuffleTest, TheShuffleFlagFollowsTheNumberOfPairs) {
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(GetParam().pairs)) + "]";
    StartAndPlay();
    std::vector<CardDisplay*> before;
    for (const auto& card : Board().cardList) before.push_back(card.get());
    ASSERT_TRUE(Await([] { return Manager().IsWaitStartGame; }));
    engine::Animator* shuffle = Board().suffleCards->animationCard.get();
    for (const char* flag : {"is_suffle2", "is_suffle3", "is_suffle4"})
        EXPECT_EQ(shuffle->GetBool(flag), GetParam().flag && std::string(flag) == GetParam().flag) << flag;
    std::vector<CardDisplay*> after;
    for (const auto& card : Board().cardList) after.push_back(card.get());
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin(), after.end()));
    if (!GetParam().flag) {
        EXPECT_NE(before, after) << "ten cards are re-ordered all the same";
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MatchShuffleTest,
                         ::testing::Values(ShuffleCase{2, "is_suffle2"}, ShuffleCase{3, "is_suffle3"},
                                           ShuffleCase{4, "is_suffle4"}, ShuffleCase{5, nullptr}));

// Three cards tapped within half a second: the first opens, the second is judged
// against it and the third is dropped. Two different cards close again 0.5 s
// later with the "wrong" effect, and nothing is found.
TEST_F(MatchCardTest, AThirdQuickTapIsDroppedAndAMismatchClosesAfterHalfASecond) {
    CardDisplay* first = Ready(Deck("d1", Pairs(3)));
    ASSERT_NE(first, nullptr);
    CardDisplay* other = nullptr;
    CardDisplay* third = nullptr;
    for (CardDisplay* card : Cards()) {
        if (card->matchKey == first->matchKey) continue;
        if (!other) other = card;
        else if (card->matchKey != other->matchKey) third = card;
    }
    ASSERT_TRUE(other && third);
    Tap(*first->gameObject());
    Tap(*other->gameObject());
    Tap(*third->gameObject());
    EXPECT_TRUE(Opened(first));
    EXPECT_FALSE(Opened(other)) << "judged once the first card is open";
    Wait(0.5f);
    EXPECT_TRUE(Opened(other));
    EXPECT_FALSE(Opened(third));
    EXPECT_TRUE(Manager().IsWaitAniCardEnd);
    Wait(0.35f);
    EXPECT_TRUE(Opened(first) && Opened(other)) << "both show for half a second";
    Wait(0.2f);
    EXPECT_TRUE(Playing(Manager().mcGame->GetSound("Wrong")));
    EXPECT_FALSE(Opened(first));
    EXPECT_FALSE(Opened(other));
    EXPECT_FALSE(Opened(third));
    EXPECT_FALSE(Manager().IsWaitAniCardEnd);
    EXPECT_EQ(Manager().CountCorrectMatching, 0);
}

} // namespace
