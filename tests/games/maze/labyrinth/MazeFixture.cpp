/*
 * Sets up the labyrinth scene for a test, builds mazes from rounds the test lays down, and reads
 * results back from the scene and the log. Rounds goes before Build, which works from the list
 * left in the game manager. The accessors look their object up at each call, and the pointer
 * methods pass Step on so that each input gets its frame.
 */
#include "tests/games/maze/labyrinth/MazeFixture.h"
#include "tests/games/maze/labyrinth/MazeInput.h"

#include "games/maze/labyrinth/LRUIManager.h"
#include "games/maze/labyrinth/LabyrinthScene.h"

#include "learning/RDSoundController.h"

#include "foundation/sound/SFXData.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/media/AudioClip.h"

#include <set>

namespace maze_testing {

MazeFixture::MazeFixture() {
    LabyrinthScene::Build(engine::SceneManager::GetActiveScene());
    // The rounds are the test's: the activity asks for no content.
    engine::Object::DestroyImmediate(engine::GameObject::Find("ActivityPanel"));
    auto* sounds = engine::Object::FindObjectOfType<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    for (const char* name : {"piraYeah", "dragForward", "dragBack", "itemCollect"})
        sounds->soundData->data.push_back({name, engine::AudioClip::Create(name, 800, 1, 8000, false)});
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>()->debugSound = true;
    // Comes after the activity is gone and the clips are in place, so this frame already runs with
    // both.
    Step();
    Manager().Setpanel(false);
}

// Replaces the whole list but leaves the maze's gameRound alone. The numbers are cast unchecked:
// {2, 1} is start place 2, goal place 1.
void MazeFixture::Rounds(const std::vector<std::pair<int, int>>& places) {
    Manager().tempGameData.clear();
    for (const auto& [start, end] : places) {
        LRGameRound round;
        round.items_info.word = "cat";
        round.start_point = static_cast<LRPointPosition>(start);
        round.end_point = static_cast<LRPointPosition>(end);
        Manager().tempGameData.push_back(round);
    }
}

void MazeFixture::Build(int size) {
    Maze().GenerateMaze(size, size);
    // FrameAnimationTest counts these two steps among the first picture's ten, so another number
    // here breaks its sum.
    Step(2);
}

LRGameManager& MazeFixture::Manager() { return *engine::Object::FindObjectOfType<LRGameManager>(); }
MazeGenerator& MazeFixture::Maze() { return *engine::Object::FindObjectOfType<MazeGenerator>(); }
LRMoveObject& MazeFixture::Head() { return *engine::Object::FindObjectOfType<LRMoveObject>(true); }
// The key must lie in the grid, from (1, 1) up: GetCell gives null outside it.
CellScript& MazeFixture::CellAt(engine::Vector2Int key) { return *Maze().GetCell(key); }

void MazeFixture::Press() {
    maze_testing::Press([this] { Step(); });
}
void MazeFixture::MoveBy(engine::Vector2 offset) {
    maze_testing::MoveBy(offset, [this] { Step(); });
}
void MazeFixture::Release() {
    maze_testing::Release([this] { Step(); });
}
void MazeFixture::DragAlongRoute(int steps) {
    maze_testing::DragAlongRoute(steps, [this] { Step(); });
}

// Matches the whole message and counts from the fixture's construction, not from the last call.
std::size_t MazeFixture::Played(const std::string& name) const {
    std::size_t count = 0;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.message == "[SoundManager] PlaySound : " + name) ++count;
    return count;
}

// A 4 x 4 maze has 24 inner walls, of which a perfect one has 15 down.
int MazeFixture::FallenInnerWalls() const {
    int fallen = 0;
    for (const MazeGenerator::Cell& cell : Maze().allCellList) {
        // Each inner wall counted once: from the cell on its left or below.
        if (cell.gridPos.x < Maze().mazeColumns && CellScript::Down(cell.cScript->wallR)) ++fallen;
        if (cell.gridPos.y < Maze().mazeRows && CellScript::Down(cell.cScript->wallU)) ++fallen;
    }
    return fallen;
}

// Floods outwards from (1, 1). Reaching all 16 cells of a 4 x 4 maze through just 15 fallen walls
// also proves it has no loops.
int MazeFixture::Reachable() const {
    std::set<std::pair<int, int>> seen{{1, 1}};
    std::vector<engine::Vector2Int> open{{1, 1}};
    while (!open.empty()) {
        const engine::Vector2Int at = open.back();
        open.pop_back();
        const CellScript& cell = *Maze().GetCell(at);
        const std::pair<engine::Vector2Int, bool> ways[] = {{MazeGenerator::left, CellScript::Down(cell.wallL)},
                                                            {MazeGenerator::right, CellScript::Down(cell.wallR)},
                                                            {MazeGenerator::up, CellScript::Down(cell.wallU)},
                                                            {MazeGenerator::down, CellScript::Down(cell.wallD)}};
        for (const auto& [offset, down] : ways) {
            const engine::Vector2Int next = at + offset;
            // Marking a cell as it is pushed keeps loops from pushing it twice; the GetCell test
            // stops at the grid's edge.
            if (down && Maze().GetCell(next) && seen.insert({next.x, next.y}).second) open.push_back(next);
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace maze_testing
