// The mazes as the builder makes them: their sizes and the camera, the cells and their
// tints, the goal and the start with the character beside it, the carving into a perfect
// maze, and the hint figures on the route.
#include "tests/games/maze/labyrinth/MazeFixture.h"

#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using maze_testing::MazeFixture;
using MazeGeneratorTest = MazeFixture;

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// An odd count loses one and 3 or less becomes 4; 8 and 6 rows set the camera, others leave it.
TEST_F(MazeGeneratorTest, SizesAndTheCameraFollowTheSizeTable) {
    struct Case {
        int size, made;
    };
    for (const Case& each :
         {Case{3, 4}, Case{4, 4}, Case{5, 4}, Case{7, 6}, Case{9, 8}, Case{8, 8}, Case{10, 10}, Case{6, 6}}) {
        SCOPED_TRACE(each.size);
        engine::Camera::main()->orthographicSize(2.0f);
        Rounds({{2, 1}});
        Build(each.size);
        EXPECT_EQ(Maze().mazeRows, each.made);
        EXPECT_EQ(Maze().mazeColumns, each.made);
        EXPECT_EQ(Maze().allCellList.size(), static_cast<std::size_t>(each.made * each.made));
        const float expected = each.made == 8 ? 4.7f : each.made == 6 ? 3.7f : 2.0f;
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), expected);
    }
}

// The cells are named by their place, centred on the origin, tinted as a checkerboard, under
// "Maze" at (0, 0, 4); the log says the maze is done.
TEST_F(MazeGeneratorTest, CellsAreNamedPlacedAndTintedUnderTheMaze) {
    Rounds({{4, 1}});
    Build(4);
    ASSERT_TRUE(Maze().mazeParent);
    EXPECT_EQ(Maze().mazeParent->name(), "Maze");
    EXPECT_EQ(Maze().mazeParent->transform()->position(), (engine::Vector3{0.0f, 0.0f, 4.0f}));
    const auto& first = Maze().allCellList.front();
    EXPECT_EQ(first.cellObject->name(), "Cell - X:1 Y:1");
    EXPECT_EQ(first.cellObject->transform()->position(), (engine::Vector3{-1.5f, -1.5f, 0.0f}));
    EXPECT_EQ(Maze().allCellList[1].cellObject->name(), "Cell - X:1 Y:2") << "y runs inside x";
    EXPECT_EQ(CellAt({4, 3}).transform()->position(), (engine::Vector3{1.5f, 0.5f, 0.0f}));
    EXPECT_EQ(CellAt({2, 1}).spriteRenderer->color(), Maze().groundTempColor1) << "x + y odd";
    EXPECT_EQ(CellAt({2, 2}).spriteRenderer->color(), Maze().groundTempColor2) << "x + y even";
    EXPECT_TRUE(log.Contains("Maze generation finished."));
    EXPECT_EQ(Maze().GetCell({0, 1}), nullptr);
    EXPECT_EQ(Maze().GetCell({5, 4}), nullptr);
}

// Over many seeds and sizes every maze is a spanning tree of its grid.
TEST_F(MazeGeneratorTest, EveryMazeIsPerfect) {
    for (int size : {4, 6, 8}) {
        for (int seed = 1; seed <= 15; ++seed) {
            SCOPED_TRACE(testing::Message() << size << " seed " << seed);
            engine::Random::InitState(seed);
            Rounds({{4, 1}});
            Build(size);
            EXPECT_EQ(FallenInnerWalls(), size * size - 1);
            EXPECT_EQ(Reachable(), size * size);
            ASSERT_FALSE(Maze().pathHintList.empty());
            EXPECT_EQ(Maze().pathHintList.back().cScript.get(), Maze().startCell.cScript.get()) << "ends at the goal";
        }
    }
}

// In a 4 x 4 maze the goal at MidLeft is (1, 2): red, with the item and the end finger on it;
// a start at BotRight is (4, 1): green, the head on it, the character turned and 1.2 to its
// right, 0.283 above, the head mirrored, and the reset button at the start's "Left" place.
TEST_F(MazeGeneratorTest, TheGoalAndAStartOnTheRightSideTakeTheirPlaces) {
    Rounds({{5, 2}, {0, 3}});
    Build(4);
    const CellScript& goal = CellAt({1, 2});
    EXPECT_TRUE(goal.endPoint);
    EXPECT_EQ(goal.spriteRenderer->color(), kRed);
    ASSERT_EQ(Maze().tempItemCloneList.size(), 1u);
    EXPECT_EQ(Maze().tempItemCloneList[0]->transform()->position(), goal.transform()->position());
    EXPECT_EQ(Maze().addFinger->fingerEnd->transform()->position(), goal.transform()->position());
    EXPECT_TRUE(Maze().addFinger->fingerEnd->activeSelf());
    const CellScript& start = CellAt({4, 1});
    EXPECT_EQ(start.spriteRenderer->color(), kGreen);
    EXPECT_EQ(Head().Cell(), &start);
    EXPECT_EQ(Head().transform()->position(), start.transform()->position());
    EXPECT_TRUE(Head().IsRightPosition());
    EXPECT_TRUE(Head().head->flipX());
    const engine::Vector3 body = Maze().character->transform()->position();
    EXPECT_FLOAT_EQ(body.x, start.transform()->position().x + 1.2f);
    EXPECT_FLOAT_EQ(body.y, start.transform()->position().y + 0.283f);
    EXPECT_NEAR(Maze().character->transform()->eulerAngles().y, 180.0f, 1e-3f);
    LRUIManager& ui = *Maze().uiManager;
    EXPECT_EQ(ui.rectResetButton->anchoredPosition(), ui.tempRectButtonLeft->anchoredPosition());
    EXPECT_TRUE(ui.resetButton->activeSelf());

    // The next round starts on the left (TopLeft): no mirroring, the character to the left.
    ++Maze().gameRound;
    Head().isRightPosition = false; // as the end of a maze leaves it
    Maze().CheckRound();
    Step(2);
    EXPECT_FALSE(Head().head->flipX());
    EXPECT_FLOAT_EQ(Maze().character->transform()->position().x, CellAt({1, 4}).transform()->position().x - 1.2f);
    EXPECT_NEAR(Maze().character->transform()->eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_EQ(ui.rectResetButton->anchoredPosition(), ui.tempRectButtonRight->anchoredPosition());
    // CheckRound builds nothing once the rounds are done.
    ++Maze().gameRound;
    const engine::GameObject* maze = Maze().mazeParent.get();
    Maze().CheckRound();
    EXPECT_EQ(Maze().mazeParent.get(), maze);
}

// A start place equal to the goal's is drawn again from the other five.
TEST_F(MazeGeneratorTest, AStartEqualToTheGoalIsRedrawnFromTheOtherFive) {
    std::set<std::pair<int, int>> starts;
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        Rounds({{3, 3}});
        Build(4);
        const CellScript* start = Head().Cell();
        ASSERT_TRUE(start);
        EXPECT_FALSE(start->x == 4 && start->y == 2) << "MidRight is the goal";
        starts.insert({start->x, start->y});
    }
    EXPECT_EQ(starts, (std::set<std::pair<int, int>>{{1, 4}, {4, 4}, {1, 2}, {1, 1}, {4, 1}}));
}

// Hint figures over a route laid by hand across an 8 x 8 grid: a horizontal step after a
// vertical run of two or more makes a candidate; with k candidates 0, 2, 4 … show when k is
// even, 0 when k is 1, and 1, 3, 5 … when k is odd above 1.
TEST_F(MazeGeneratorTest, HintFiguresShowOnTheCandidatesOfTheRouteByTheirCount) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2Int> route;
        std::vector<engine::Vector2Int> shown;
    };
    const std::vector<engine::Vector2Int> three = {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 4},
                                                   {3, 5}, {4, 5}, {4, 6}, {4, 7}, {5, 7}};
    std::vector<engine::Vector2Int> four = three;
    four.insert(four.end(), {{5, 6}, {5, 5}, {6, 5}});
    const std::vector<Case> cases = {
        {"no vertical stretch", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {}},
        {"one vertical step", {{1, 1}, {2, 1}, {2, 2}, {3, 2}}, {}},
        {"one candidate", {three.begin(), three.begin() + 5}, {{2, 2}}},
        {"two candidates", {three.begin(), three.begin() + 8}, {{2, 2}}},
        {"three candidates", three, {{3, 3}}},
        {"four candidates", four, {{2, 2}, {4, 5}}},
    };
    Rounds({{4, 1}});
    Build(8);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const auto& cell : Maze().allCellList) {
            cell.cScript->hint = false;
            cell.cScript->directionString.clear();
            cell.cScript->hintCharacter->SetActive(false);
        }
        Maze().pathHintList.clear();
        Maze().tempPathList.clear();
        Maze().tempPathDirectionList.clear();
        for (const engine::Vector2Int at : each.route) Maze().pathHintList.push_back(Maze().allCells.at({at.x, at.y}));
        Maze().SetDirection();
        Maze().SetShowHint();
        std::vector<engine::Vector2Int> shown;
        for (const auto& cell : Maze().allCellList)
            if (cell.cScript->hint && cell.cScript->hintCharacter->activeSelf()) shown.push_back(cell.gridPos);
        EXPECT_EQ(shown, each.shown);
    }
}

// A figure facing left is turned about the vertical axis; collecting it plays "piraYeah" once.
TEST_F(MazeGeneratorTest, AFigureFacingLeftIsTurnedAndCollectedOnce) {
    Rounds({{4, 1}});
    Build(8);
    for (const auto& cell : Maze().allCellList) cell.cScript->hint = false;
    Maze().pathHintList.clear();
    Maze().tempPathList.clear();
    Maze().tempPathDirectionList.clear();
    for (const engine::Vector2Int at : std::vector<engine::Vector2Int>{{5, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}})
        Maze().pathHintList.push_back(Maze().allCells.at({at.x, at.y}));
    Maze().SetDirection();
    Maze().SetShowHint();
    CellScript& figure = CellAt({4, 2});
    ASSERT_TRUE(figure.hint);
    EXPECT_EQ(figure.directionString, "left");
    EXPECT_NEAR(figure.hintCharacter->transform()->eulerAngles().y, 180.0f, 1e-3f);
    figure.ResetHint();
    figure.ResetHint();
    EXPECT_FALSE(figure.hintCharacter->activeSelf());
    EXPECT_EQ(Played("piraYeah"), 1u);
}

} // namespace
