// The arrow path game played from its lesson against the loopback server, its
// arrows pressed by taps through the engine's input with the clock stepped:
// the rounds' boards, the queue and the direct moves, the crashes, the
// collected items and the one end of the activity.
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/CheckGroundManager.h"
#include "games/maze/arrow_path/SpPanels.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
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
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogUp());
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
