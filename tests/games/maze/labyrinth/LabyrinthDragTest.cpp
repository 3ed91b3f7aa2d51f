// The head pressed, dragged and released through the engine's input: the steps forward and
// back at their thresholds, the larger part of a diagonal drag, a drag into a wall, the neck
// line, and the reset that winds it back.
#include "tests/games/maze/labyrinth/MazeFixture.h"

#include "games/maze/labyrinth/LRAddFinger.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/physics2d/Collider2D.h"

#include <gtest/gtest.h>

namespace {

using maze_testing::MazeFixture;

// A 4 x 4 maze whose start is MidLeft (1, 2) and whose goal is TopRight.
class LabyrinthDragTest : public MazeFixture {
protected:
    LabyrinthDragTest() {
        Rounds({{2, 1}, {4, 5}});
        Build(4);
    }

    // The way from the start into the route's first cell, one unit long.
    static engine::Vector2 FirstWay() {
        const engine::Vector3 next = Maze().pathHintList.front().cellObject->transform()->position();
        const engine::Vector3 start = Head().positionList.front();
        return {next.x - start.x, next.y - start.y};
    }

    static engine::Vector3 Position() { return Head().transform()->position(); }
    static engine::LineRenderer& Neck() { return *Head().neckLine; }
};

engine::Vector2 Times(engine::Vector2 v, float k) { return {v.x * k, v.y * k}; }

TEST_F(LabyrinthDragTest, TheMazeStartsWithALineOfOnePointAtTheHead) {
    EXPECT_EQ(Head().positionList.size(), 1u);
    EXPECT_EQ(Neck().positionCount(), 1);
    EXPECT_FLOAT_EQ(Neck().startWidth(), 0.25f);
    EXPECT_EQ(Neck().GetPosition(0), Position());
    EXPECT_EQ(Head().Cell(), &CellAt({1, 2}));
}

// A press hides the guide finger and adds the live point; 0.89 of a cell takes no step,
// 0.9 takes one, with "dragForward", and a release keeps the step.
TEST_F(LabyrinthDragTest, AStepForwardTakesNineTenthsOfACell) {
    Maze().addFinger->finger->SetActive(true);
    const engine::Vector2 way = FirstWay();
    Press();
    EXPECT_FALSE(Maze().addFinger->finger->activeSelf());
    EXPECT_EQ(Neck().positionCount(), 2) << "the live point";
    MoveBy(Times(way, 0.89f));
    EXPECT_EQ(Head().positionList.size(), 1u);
    EXPECT_NEAR(Position().x, Head().positionList[0].x + way.x * 0.89f, 1e-3f);
    EXPECT_EQ(Neck().GetPosition(1), Position()) << "the live point follows the head";
    EXPECT_EQ(Played("dragForward"), 0u);
    // 0.9 as the screen's pixels carry it: a hair more, so the way back to the world stays on it.
    MoveBy(Times(way, 0.9f + 1e-4f));
    ASSERT_EQ(Head().positionList.size(), 2u);
    EXPECT_EQ(Played("dragForward"), 1u);
    EXPECT_EQ(Head().Cell(), Maze().pathHintList.front().cScript.get());
    EXPECT_EQ(Neck().positionCount(), 3);
    Release();
    EXPECT_EQ(Neck().positionCount(), 2);
    EXPECT_EQ(Position(), Head().positionList.back());
}

// Pulled back along the last step: 0.6 of a cell steps back with "dragBack"; 0.4 only
// shortens the neck with the head, and a release snaps the head back to its cell.
TEST_F(LabyrinthDragTest, PullingBackSixTenthsStepsBackAndFourTenthsOnlyShortensTheNeck) {
    for (const float back : {0.6f, 0.4f}) {
        SCOPED_TRACE(back);
        const engine::Vector2 way = FirstWay();
        Press();
        MoveBy(way);
        ASSERT_EQ(Head().positionList.size(), 2u);
        MoveBy(Times(way, -back));
        if (back > 0.5f) {
            EXPECT_EQ(Head().positionList.size(), 1u);
            EXPECT_EQ(Played("dragBack"), 1u);
            EXPECT_EQ(Head().Cell(), &CellAt({1, 2}));
            EXPECT_EQ(Head().currentPos, Head().positionList.front());
        } else {
            EXPECT_EQ(Head().positionList.size(), 2u);
            EXPECT_EQ(Neck().GetPosition(Neck().positionCount() - 2), Position()) << "the neck shortens";
            Release();
            EXPECT_EQ(Position(), Head().positionList.back());
        }
        Release();
        Head().ResetButton();
        ASSERT_TRUE(RunUntil([] { return Head().headCollider->enabled(); }));
        log.Clear();
    }
}

// A diagonal drag moves along its larger part only; a drag
// into a wall leaves the head at the cell's centre on that axis.
TEST_F(LabyrinthDragTest, ADiagonalDragTakesTheLargerPartAndAWallHoldsTheHead) {
    Press();
    const engine::Vector3 centre = Head().currentPos;
    Head().isMoveLeft = false;
    Head().isMoveRight = Head().isMoveUp = true;
    Head().isMoveDown = false;
    MoveBy({0.4f, 0.2f});
    EXPECT_NEAR(Position().x, centre.x + 0.4f, 1e-3f);
    EXPECT_NEAR(Position().y, centre.y, 1e-3f);
    MoveBy({0.2f, 0.4f});
    EXPECT_NEAR(Position().x, centre.x, 1e-3f);
    EXPECT_NEAR(Position().y, centre.y + 0.4f, 1e-3f);
    // The start lies in column 1: its left side is the maze's outer wall.
    Head().CheckWallObject();
    ASSERT_FALSE(Head().isMoveLeft);
    MoveBy({-0.7f, 0.0f});
    EXPECT_NEAR(Position().x, centre.x, 1e-3f);
    EXPECT_EQ(Head().positionList.size(), 1u);
}

// After n steps the reset glides back a point at a time: n x 0.1 s, n "dragBack", the
// collider off until the head is at the start, and the start's cell again.
TEST_F(LabyrinthDragTest, AResetAfterNStepsTakesNTenthsOfASecond) {
    const int n = std::min<int>(3, static_cast<int>(Maze().pathHintList.size()) - 1);
    ASSERT_GE(n, 1);
    DragAlongRoute(n);
    Release();
    ASSERT_EQ(Head().positionList.size(), static_cast<std::size_t>(n + 1));
    const engine::Vector3 start = Head().positionList.front();
    Head().ResetButton();
    EXPECT_FALSE(Head().headCollider->enabled());
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            return Head().headCollider->enabled();
        },
        200));
    const float seconds = static_cast<float>(frames - 1) * kDefaultDt;
    EXPECT_GE(seconds, 0.1f * static_cast<float>(n) - 1e-4f);
    EXPECT_LE(seconds, 0.1f * static_cast<float>(n) + 2.0f * kDefaultDt);
    EXPECT_EQ(Played("dragBack"), static_cast<std::size_t>(n));
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(Head().positionList, std::vector<engine::Vector3>{start});
    EXPECT_EQ(Head().Cell(), &CellAt({1, 2}));
}

// Equal parts, which a pointer on the screen hardly lands on exactly, count as vertical.
TEST(LabyrinthDrag, EqualPartsCountAsVertical) {
    struct Case {
        engine::Vector2 d, along;
    };
    for (const Case& each : {Case{{0.3f, 0.3f}, {0.0f, 0.3f}}, Case{{-0.5f, 0.5f}, {0.0f, 0.5f}},
                             Case{{0.31f, 0.3f}, {0.31f, 0.0f}}, Case{{0.3f, -0.31f}, {0.0f, -0.31f}}})
        EXPECT_EQ(LRMoveObject::Along(each.d), each.along) << each.d.x << " " << each.d.y;
}

// Reaching the goal: the item goes, the collider is disabled and the moves stop.
TEST_F(LabyrinthDragTest, TheGoalEndsTheDrag) {
    DragAlongRoute();
    EXPECT_TRUE(Head().Cell()->endPoint);
    EXPECT_TRUE(Maze().tempItemCloneList.empty());
    EXPECT_FALSE(Head().headCollider->enabled());
    EXPECT_FALSE(Head().isMoveLeft || Head().isMoveRight || Head().isMoveUp || Head().isMoveDown);
    EXPECT_TRUE(Manager().Blocked()) << "the end of the maze blocks the input";
}

} // namespace
