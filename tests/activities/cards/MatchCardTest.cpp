#include "tests/activities/cards/MatchFixture.h"

#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::MatchFixture;

class MatchCardTest : public MatchFixture {
protected:
    // Opens the card and then its partner, and waits until the pair has reached its slot.
    void FindPair(CardDisplay* card) {
        CardDisplay* partner = Partner(card);
        ASSERT_NE(partner, nullptr);
        Tap(*card->gameObject());
        Wait(0.6f);
        Tap(*partner->gameObject());
        ASSERT_TRUE(Manager().IsWaitAniCardEnd);
        ASSERT_TRUE(Await([] { return !Manager().IsWaitAniCardEnd; }, 500));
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
    FindPair(first);
    EXPECT_EQ(Manager().CountCorrectMatching, 1);
    for (int pair = 2; pair <= 4; ++pair) {
        std::vector<CardDisplay*> left = Cards();
        const auto open = std::find_if(left.begin(), left.end(), [](CardDisplay* card) { return !card->isCorrectMC; });
        ASSERT_NE(open, left.end());
        if (pair < 4) {
            FindPair(*open);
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

} // namespace
