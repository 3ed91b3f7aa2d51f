#include "tests/activities/cards/MatchFixture.h"

#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::MatchFixture;

class MatchCardTest : public MatchFixture {};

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
    ASSERT_TRUE(Await([&] { return Playing(Manager().charaterOut); }, 500));
    EXPECT_EQ(Manager().CountCorrectMatching, 4);
    EXPECT_EQ(ended, 0) << "the win sound comes first";
    Wait(0.3f);
    EXPECT_EQ(ended, 1);
    Wait(2.0f);
    EXPECT_EQ(ended, 1);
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
    Game("MC", R"("d1")");
    games["g1"] = "[" + Deck("d1", Pairs(3)) + "]";
    StartAndPlay();
    ASSERT_TRUE(Await([] { return Manager().IsWaitStartGame; }));
    CardDisplay* first = Loader().tempMatch1.get();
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
