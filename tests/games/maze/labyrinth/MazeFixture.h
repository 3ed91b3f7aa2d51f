#pragma once
#include "games/maze/labyrinth/CellScript.h"
#include "games/maze/labyrinth/LRGameManager.h"
#include "games/maze/labyrinth/LRMoveObject.h"
#include "games/maze/labyrinth/MazeGenerator.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <string>
#include <utility>
#include <vector>

namespace maze_testing {

// The labyrinth's scene without its activity: the rounds are set by hand and
// each maze is built by the maze builder itself; the head is pressed, dragged
// and released through the engine's input with the clock stepped. The named
// sounds are clips of their own names, so the log tells which one played.
class MazeFixture : public testing_support::EngineFixture {
protected:
    MazeFixture();

    // The rounds of the game, as (start place, goal place) pairs.
    void Rounds(const std::vector<std::pair<int, int>>& places);
    // Builds the maze of the current round at that size and lets its route be laid.
    void Build(int size);

    static LRGameManager& Manager();
    static MazeGenerator& Maze();
    static LRMoveObject& Head();
    static CellScript& CellAt(engine::Vector2Int key);

    // A finger on the head (MazeInput.h), a frame a move.
    void Press();
    void MoveBy(engine::Vector2 offset);
    void Release();
    void DragAlongRoute(int steps = -1);

    // How often the named sound played.
    std::size_t Played(const std::string& name) const;
    // Fallen inner walls of the current maze.
    int FallenInnerWalls() const;
    // The cells reachable from (1, 1) through fallen walls.
    int Reachable() const;

    testing_support::LogCapture log;
};

} // namespace maze_testing
