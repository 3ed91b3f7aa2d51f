// The arrow path game played from its lesson against the loopback server, its
// arrows pressed by taps through the engine's input with the clock stepped:
// the rounds' boards, the queue and the direct moves, the crashes, the
// collected items and the one end of the activity.
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/CheckGroundManager.h"
#include "games/maze/arrow_path/SpButtons.h"
#include "games/maze/arrow_path/SpPanels.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using maze_testing::SequenceFixture;
using SequenceGameTest = SequenceFixture;

// A whole STACK game on a normal board of the forest: three of the four items in
// rounds of their own, each on a fresh board and background, the counter giving
// back the budget, the cheer between rounds and one end of the activity.
TEST_F(SequenceGameTest, AStackGamePlaysThreeItemsOnThreeBoardsAndEndsOnce) {
    PlaySet(FourItems(), "STACK", 0, 1);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    std::set<std::string> words;
    for (const auto& item : Manager().current_item) words.insert(item.word);
    EXPECT_EQ(words.size(), 3u) << "three distinct items of the four";
    EXPECT_EQ(Counter(), "10");
    std::set<std::string> backgrounds;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Map().backgroundCloneList.size(), 1u);
        backgrounds.insert(Map().backgroundCloneList.front()->name());
        EXPECT_EQ(Screen().collectRound->itemName->text(),
                  Manager().current_item[static_cast<std::size_t>(round)].word);
        PlayRound();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(backgrounds.size(), 3u) << "no background twice in a game";
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    // The end hides the queue's strip, the counter and the buttons.
    EXPECT_FALSE(Unit().uiButtonArrow->activeSelf());
    EXPECT_FALSE(Unit().uitextStack->activeSelf());
    EXPECT_FALSE(Unit().uiButtonMove->activeSelf());
    EXPECT_FALSE(Screen().buttonManager->gameObject()->activeSelf());
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
}

// Collecting: the item's panel with its picture and word and its sentence spoken; the
// theme's character cheers 1 s after the sentence ends and the next board comes 2 s later.
TEST_F(SequenceGameTest, ACollectedItemIsShownAndSpokenThenTheCharacterCheersAndTheNextBoardComes) {
    PlaySet(Item("cat") + "," + Item("dog", "I see a dog.") + "," + Item("bird"), "STACK", 1, 0);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    const int boards = Map().drawnBoards;
    Drive(ArrowsToItem());
    // The first sentence is empty: its end comes at once.
    ASSERT_TRUE(Await([] { return Screen().Round() == 1; }));
    const auto& shown = *Screen().showItem;
    EXPECT_TRUE(shown.gameObject()->activeSelf());
    EXPECT_EQ(shown.itemText->text(), "cat");
    EXPECT_EQ(shown.itemImage->sprite(), Manager().GetSprite(Media("cat.png")));
    EXPECT_EQ(shown.itemImageShadow->sprite(), Manager().GetSprite(Media("cat.png")));
    EXPECT_TRUE(shown.frameAnimation->GetCurrentAnimatorStateInfo(0).IsName(ArrowPath::SpShowItem::kShowState));
    Wait(0.9f);
    EXPECT_FALSE(Screen().animFrilloPopUp->gameObject()->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(Screen().animFrilloPopUp->gameObject()->activeSelf()) << "the desert's Frillo cheers";
    EXPECT_FALSE(Screen().animDovoPopUp->gameObject()->activeSelf());
    Wait(1.7f);
    EXPECT_EQ(Map().drawnBoards, boards);
    Wait(0.3f);
    EXPECT_GT(Map().drawnBoards, boards);
    EXPECT_FALSE(Screen().animFrilloPopUp->gameObject()->activeSelf());
    EXPECT_FALSE(shown.gameObject()->activeSelf());
    EXPECT_EQ(Screen().collectRound->itemName->text(), "dog");
    EXPECT_EQ(Counter(), "10") << "the budget again";
    // The second item's sentence is spoken, and its end moves the round on.
    Step(3);
    Drive(ArrowsToItem());
    ASSERT_TRUE(Await([] { return Screen().showItem->gameObject()->activeSelf(); }));
    EXPECT_EQ(Screen().Round(), 1) << "while the sentence is spoken";
    ASSERT_TRUE(Await([] { return Screen().Round() == 2; }));
}

// A whole DIRECTION game on an easy board of the sea: each arrow moves the vehicle at once.
TEST_F(SequenceGameTest, ADirectionGameMovesATileAPressToItsEnd) {
    PlaySet(FourItems(), "DIRECTION", 2, 0);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Unit().startStackBtn->gameObject()->activeSelf()) << "no Start without a queue";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PlayRound();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
}

} // namespace
