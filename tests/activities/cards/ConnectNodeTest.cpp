#include "tests/activities/cards/MatchFixture.h"

#include "foundation/ui/DynamicGridLayoutGroup.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::MatchFixture;

class ConnectNodeTest : public MatchFixture {
protected:
    // A game of one set of left + right tiles, started and waiting for drags.
    void PlayNodes(int left, int right, int matchCount = 0) {
        Game("CN", R"("n1")");
        games["g1"] = NodeGame(Nodes("n1", left, right, matchCount));
        StartAndPlay();
        ASSERT_TRUE(Await([] { return Manager().isDrag; }));
    }
    // Waits until the board is free for the next drag.
    void Settled() {
        ASSERT_TRUE(Await([] { return Board().isDragable && !Board().cardStart; }, 500));
    }
};

// 2 + 2 and 3 + 3 tiles lay each column out in 3 rows, 4 + 4 in 4 rows, and
// 5 + 5 keep the scene's grid.
struct RowCase {
    int tiles;
    int rows;
};

class ConnectNodeRowTest : public ConnectNodeTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ConnectNodeRowTest, TheColumnsGetTheirRowsFromTheNumberOfTiles) {
    PlayNodes(GetParam().tiles, GetParam().tiles);
    EXPECT_EQ(Board().dynamicLayoutLeft->row, GetParam().rows);
    EXPECT_EQ(Board().dynamicLayoutRight->row, GetParam().rows);
    EXPECT_EQ(Board().cardList.size(), static_cast<std::size_t>(2 * GetParam().tiles));
}

// The scene's own grid has 3 rows.
INSTANTIATE_TEST_SUITE_P(Tiles, ConnectNodeRowTest,
                         ::testing::Values(RowCase{2, 3}, RowCase{3, 3}, RowCase{4, 4}, RowCase{5, 3}));

// A drop connects when the picture ends at least 1.25 and under 3 world units from
// the partner's centre: 1.0 and 3.0 miss, 1.25 and 2.9 connect (the boundary drops
// sit a hair beyond float rounding of the screen points). A connection snaps the
// piece to 0.775 of the partner's width beside it; a miss slides the picture home.
struct DropCase {
    float distance;
    bool connects;
};

class ConnectNodeDropTest : public ConnectNodeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ConnectNodeDropTest, ADropConnectsOnlyWithinTheRange) {
    PlayNodes(3, 3);
    CardDisplay* tile = Tile(false, 1);
    CardDisplay* partner = Tile(true, 1);
    DragOnto(tile, partner, GetParam().distance);
    if (!GetParam().connects) {
        EXPECT_EQ(Manager().CountCorrectMatching, 0);
        Settled();
        EXPECT_EQ(tile->CardObj()->transform()->parent(), tile->transform());
        EXPECT_NEAR(tile->CardObj()->anchoredPosition().magnitude(), 0.0f, 0.01f);
        return;
    }
    ASSERT_TRUE(Await([] { return Manager().CountCorrectMatching == 1; }, 100));
    EXPECT_TRUE(tile->cnDragDrop->isCorrect);
    EXPECT_TRUE(partner->cnDragDrop->isCorrect);
    EXPECT_TRUE(tile->cnDragDrop->cardFxStarRight->isPlaying()) << "the stars burst on the partner's side";
    const engine::Vector2 apart = tile->CardObj()->anchoredPosition() - partner->CardObj()->anchoredPosition();
    EXPECT_NEAR(apart.magnitude(), 0.775f * partner->CardObj()->rect().width, 0.5f);
    Settled();
    EXPECT_EQ(Board().correctNode->count, 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, ConnectNodeDropTest,
                         ::testing::Values(DropCase{1.0f, false}, DropCase{1.2501f, true}, DropCase{2.9f, true},
                                           DropCase{3.0001f, false}));

// A right tile may be dragged onto its left partner; a missed tile may be dragged
// again once its picture is home; a connected tile only says its word.
TEST_F(ConnectNodeTest, ARightTileConnectsOntoItsLeftPartnerAfterAMiss) {
    PlayNodes(3, 3);
    CardDisplay* tile = Tile(true, 2);
    CardDisplay* partner = Tile(false, 2);
    DragOnto(tile, partner, 0.5f);
    EXPECT_EQ(Manager().CountCorrectMatching, 0);
    Settled();
    DragOnto(tile, partner, 2.0f);
    ASSERT_TRUE(Await([] { return Manager().CountCorrectMatching == 1; }, 100));
    EXPECT_TRUE(tile->cnDragDrop->cardFxStarLeft->isPlaying());
    Settled();
    const engine::Vector3 placed = tile->CardObj()->position();
    DragOnto(tile, Tile(false, 3), 2.0f);
    Settled();
    EXPECT_EQ(Manager().CountCorrectMatching, 1);
    EXPECT_EQ(tile->CardObj()->position(), placed);
}

// With match_count 2 of 3 + 3 the game is won after two connections, the third
// pair left unconnected, and the row of connections shows its pairs; with
// match_count 0, 4 left and 3 right tiles need 3.
TEST_F(ConnectNodeTest, TheGameIsWonAtItsMatchCount) {
    PlayNodes(3, 3, 2);
    EXPECT_EQ(Manager().MatchCardCount, 2);
    EXPECT_EQ(Board().correctNode->rectList.size(), 2u);
    for (int key = 1; key <= 2; ++key) {
        DragOnto(Tile(false, key), Tile(true, key), 2.0f);
        Settled();
    }
    EXPECT_EQ(Manager().CountCorrectMatching, 2);
    EXPECT_FALSE(Tile(false, 3)->cnDragDrop->isCorrect);
    ASSERT_TRUE(Await([this] { return ended == 1; }, 100));
    ASSERT_EQ(Board().correctNode->imageCardList.size(), 2u);
    for (const auto& pair : Board().correctNode->imageCardList)
        EXPECT_TRUE(pair->leftObj->activeSelf() && pair->rightObj->activeSelf())
            << "the row shows its pairs at the win";
}

TEST_F(ConnectNodeTest, WithoutAMatchCountTheSmallerColumnCounts) {
    PlayNodes(4, 3);
    EXPECT_EQ(Manager().MatchCardCount, 3);
}

// The pause menu's exit leads home from a running game.
TEST_F(ConnectNodeTest, ThePauseMenusExitLeadsHome) {
    PlayNodes(2, 2);
    UniversalPause* pause = UniversalPause::Instance();
    ASSERT_TRUE(pause->pauseBtn && pause->exitBtn);
    Tap(*pause->pauseBtn->gameObject());
    Tap(*pause->exitBtn->gameObject());
    ASSERT_TRUE(Await([this] { return !loaded.empty(); }, 100));
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
}

} // namespace
