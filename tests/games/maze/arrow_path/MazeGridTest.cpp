// The grid path game (the arrow path game's control "MAZE") in its scene: the boards of the three
// difficulties, dropping path pieces on the board, and the move button's traces.
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/MGMoveManager.h"
#include "games/maze/arrow_path/MGPathBoxDrag.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using ArrowPath::MGGridMananger;
using ArrowPath::MGMoveManager;
using ArrowPath::MGPathBoxDrag;
using ArrowPath::Pathtype;
using maze_testing::SequenceFixture;

class MazeGridTest : public SequenceFixture {
protected:
    static MGGridMananger& Grid() { return *engine::Object::FindObjectOfType<MGGridMananger>(true); }
    static MGMoveManager& Mover() { return *engine::Object::FindObjectOfType<MGMoveManager>(true); }

    void Open(int difficulty) {
        PlaySet(FourItems(), "MAZE", 2, difficulty);
        AwaitStartPopup();
        if (HasFatalFailure()) return;
        Tap(*Screen().panelMazeGameClick->gameObject());
        ASSERT_TRUE(Await([] { return Screen().showCollectItem->activeSelf(); }));
    }

    // The palette's piece of the type.
    static MGPathBoxDrag& PalettePiece(Pathtype type) {
        for (MGPathBoxDrag* piece : engine::Object::FindObjectsOfType<MGPathBoxDrag>())
            if (piece->objectPathType == type && !piece->isCloned) return *piece;
        throw std::out_of_range("no palette piece");
    }
    // A piece taken from the palette and released at the point; the piece, or none when it went.
    MGPathBoxDrag* Drop(Pathtype type, float x, float y) {
        MGPathBoxDrag& piece = PalettePiece(type);
        piece.OnMouseDown();
        piece.transform()->position({x, y, 0.0f});
        engine::Ref<engine::GameObject> held(piece.gameObject());
        piece.OnMouseUp();
        Step();
        return held ? held->GetComponent<MGPathBoxDrag>() : nullptr;
    }
    static std::size_t PalettePieces(Pathtype type) {
        std::size_t count = 0;
        for (MGPathBoxDrag* piece : engine::Object::FindObjectsOfType<MGPathBoxDrag>())
            count += piece->objectPathType == type && !piece->isCloned;
        return count;
    }
    // A board of ground only but for the character's tile: the traces' own fixture.
    static void ClearBoard(int playerX, int playerY) {
        MGGridMananger& grid = Grid();
        for (auto& column : grid.pathNameType) std::fill(column.begin(), column.end(), Pathtype::Ground);
        grid.PathAt(playerX, playerY) = Pathtype::Player;
        grid.player->transform()->position({static_cast<float>(playerX), static_cast<float>(playerY), 0.0f});
    }
};

struct Size {
    int difficulty, width, height;
};

class MazeSizeTest : public MazeGridTest, public testing::WithParamInterface<Size> {};

// Every difficulty gives exactly three obstacles on its board; the goal lies off the character's
// 3 x 3 area; the sea set plays the desert's palette.
TEST_P(MazeSizeTest, TheBoardHasItsSizeAndThreeObstacles) {
    Open(GetParam().difficulty);
    ASSERT_FALSE(HasFatalFailure());
    const MGGridMananger& grid = Grid();
    EXPECT_EQ(grid._width, GetParam().width);
    EXPECT_EQ(grid._height, GetParam().height);
    int obstacles = 0;
    for (const auto& column : grid.pathNameType)
        obstacles += static_cast<int>(std::count(column.begin(), column.end(), Pathtype::Obstacle));
    EXPECT_EQ(obstacles, 3);
    EXPECT_GT(
        std::max(std::abs(grid.targetPointX - grid.player->tileX), std::abs(grid.targetPointY - grid.player->tileY)),
        1);
    EXPECT_TRUE(grid.BoxPathsDesert->activeSelf());
    EXPECT_FALSE(grid.BoxPathsForest->activeSelf());
    EXPECT_EQ(grid.groundCloneList.size(), static_cast<std::size_t>(GetParam().width * GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, MazeSizeTest, testing::Values(Size{0, 4, 3}, Size{1, 5, 4}, Size{2, 6, 5}));

// A piece dropped at x 2.5 lands on tile 2 and at 3.5 on tile 4 (halves to the even tile); one
// dropped on the goal, an obstacle, another piece or off the board goes, and the palette keeps a
// fresh copy each time; a placed piece lifted and dropped off the board frees its tile.
TEST_F(MazeGridTest, DroppedPiecesSnapToFreeTilesAndGoElsewhere) {
    Open(2);
    ASSERT_FALSE(HasFatalFailure());
    MGGridMananger& grid = Grid();
    ClearBoard(0, 0);
    grid.PathAt(5, 4) = Pathtype::Obstacle;
    grid.PathAt(5, 0) = Pathtype::Target;
    MGPathBoxDrag* low = Drop(Pathtype::UpDown, 2.5f, 2.0f);
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(grid.PathAt(2, 2), Pathtype::UpDown);
    EXPECT_FLOAT_EQ(low->transform()->position().x, 2.0f);
    ASSERT_NE(Drop(Pathtype::LeftRight, 3.5f, 2.0f), nullptr);
    EXPECT_EQ(grid.PathAt(4, 2), Pathtype::LeftRight);
    EXPECT_EQ(grid.PathAt(3, 2), Pathtype::Ground);
    for (const auto& [x, y] :
         {std::pair{5.0f, 0.0f}, {5.0f, 4.0f}, {2.0f, 2.0f}, {0.0f, 0.0f}, {-2.0f, 1.0f}, {3.0f, 5.4f}})
        EXPECT_EQ(Drop(Pathtype::UpRight, x, y), nullptr) << x << " " << y;
    EXPECT_EQ(PalettePieces(Pathtype::UpRight), 1u);
    EXPECT_EQ(grid.PathAt(5, 0), Pathtype::Target);
    EXPECT_EQ(grid.PathAt(2, 2), Pathtype::UpDown);
    // The placed piece lifted and dropped off the board.
    engine::Ref<engine::GameObject> placed(low->gameObject());
    low->OnMouseDown();
    EXPECT_EQ(grid.PathAt(2, 2), Pathtype::Ground);
    low->transform()->position({-3.0f, 0.0f, 0.0f});
    low->OnMouseUp();
    Step();
    EXPECT_FALSE(placed);
    EXPECT_EQ(grid.PathAt(2, 2), Pathtype::Ground);
}

// No piece beside the character: the button leaves nothing running and takes the next press.
// A straight piece above the character that does not open towards it: the trace is the
// character's tile alone; the character faces up, says ouch and stays. A dead end after a corner
// drives the character back to its tile.
TEST_F(MazeGridTest, APressWithoutAJoinedPieceLeavesTheCharacterInPlace) {
    Open(2);
    ASSERT_FALSE(HasFatalFailure());
    ClearBoard(2, 2);
    MGMoveManager& mover = Mover();
    mover.Move();
    EXPECT_FALSE(mover.isButtonMove);
    Grid().PathAt(2, 3) = Pathtype::LeftRight;
    mover.Move();
    EXPECT_TRUE(mover.isButtonMove);
    ASSERT_EQ(mover.pathAllList.size(), 1u);
    EXPECT_EQ(mover.pathAllList[0].size(), 1u);
    ASSERT_TRUE(Await([&] { return !mover.isButtonMove; }));
    const engine::Vector3 at = Grid().player->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    // A corner above the character that turns right onto nothing: ouch, and back.
    ClearBoard(2, 1);
    Grid().PathAt(2, 2) = Pathtype::UpDown;
    Grid().PathAt(2, 3) = Pathtype::DownRight;
    mover.Move();
    EXPECT_FALSE(mover.isEnd);
    EXPECT_EQ(mover.pathList.size(), 3u);
    ASSERT_TRUE(Await([&] { return !mover.isButtonMove; }));
    EXPECT_NEAR(Grid().player->transform()->position().y, 1.0f, 1e-4f);
}

// Two pieces beside the character, one joined to the goal and one to nothing: the goal's trace is
// driven whichever candidate comes first and whatever the draw, and the press while it drives does
// nothing.
TEST_F(MazeGridTest, TheGoalsTraceIsDrivenAndADeadEndDrivesBack) {
    Open(2);
    ASSERT_FALSE(HasFatalFailure());
    MGGridMananger& grid = Grid();
    MGMoveManager& mover = Mover();
    for (const bool goalFirst : {true, false}) {
        ClearBoard(2, 2);
        // The goal two tiles to one side through a straight piece, a corner to nothing on the
        // other; the right-hand candidate is traced first.
        const int goalSide = goalFirst ? 1 : -1;
        grid.PathAt(2 + goalSide, 2) = Pathtype::LeftRight;
        grid.PathAt(2 + 2 * goalSide, 2) = Pathtype::Target;
        grid.PathAt(2 - goalSide, 2) = goalFirst ? Pathtype::DownRight : Pathtype::DownLeft;
        grid.goalPointObject->transform()->position({static_cast<float>(2 + 2 * goalSide), 2.0f, 0.0f});
        mover.Move();
        EXPECT_TRUE(mover.isEnd) << goalFirst;
        ASSERT_EQ(mover.pathList.size(), 2u);
        EXPECT_FLOAT_EQ(mover.pathList[1].x, static_cast<float>(2 + goalSide));
        mover.Move(); // ignored while it drives
        ASSERT_TRUE(Await([&] { return !mover.isEnd; }));
        EXPECT_NEAR(grid.player->transform()->position().x, static_cast<float>(2 + 2 * goalSide), 1e-4f);
        mover.ResetValue();
    }
}

} // namespace
