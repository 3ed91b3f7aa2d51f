/*
 * Builds a round's maze and decides where its hints appear. GenerateMaze lays a closed grid, puts
 * the item on the goal, carves passages from there, sets the head on its start and then searches
 * the route between the two. The names run against the play: startCell is the goal, and endCell is
 * where the head begins. Cell values are copies sharing one CellScript, so walls and flags live in
 * the script and cells are compared by it.
 */
#include "games/maze/labyrinth/MazeGenerator.h"
#include "games/maze/labyrinth/CellScript.h"
#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRGameManager.h"
#include "games/maze/labyrinth/LRItem.h"
#include "games/maze/labyrinth/LRMoveObject.h"
#include "games/maze/labyrinth/LRUIManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <limits>

namespace {

constexpr engine::Vector3 kMazeAt{0.0f, 0.0f, 4.0f};
constexpr engine::Color kGoalTint{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kStartTint{0.0f, 1.0f, 0.0f, 1.0f};
constexpr std::int32_t kSmallest = 4;
constexpr std::int32_t kPlaces = 6;

void Tint(const MazeGenerator::Cell& cell, engine::Color color) {
    if (cell.cScript && cell.cScript->spriteRenderer) cell.cScript->spriteRenderer->color(color);
}

bool Same(const MazeGenerator::Cell& a, const MazeGenerator::Cell& b) { return a.cScript.get() == b.cScript.get(); }

void Remove(std::vector<MazeGenerator::Cell>& list, const MazeGenerator::Cell& cell) {
    std::erase_if(list, [&](const MazeGenerator::Cell& each) { return Same(each, cell); });
}

bool Contains(const std::vector<MazeGenerator::Cell>& list, const MazeGenerator::Cell& cell) {
    return std::any_of(list.begin(), list.end(), [&](const MazeGenerator::Cell& each) { return Same(each, cell); });
}

// The wall of `cell` on the side `offset` points to, and the neighbour's wall facing it.
std::pair<engine::Ref<engine::GameObject>*, engine::Ref<engine::GameObject>*>
Between(CellScript& cell, CellScript& neighbour, engine::Vector2Int offset) {
    if (offset == MazeGenerator::left) return {&cell.wallL, &neighbour.wallR};
    if (offset == MazeGenerator::right) return {&cell.wallR, &neighbour.wallL};
    if (offset == MazeGenerator::up) return {&cell.wallU, &neighbour.wallD};
    // Any other offset counts as down, so the two cells must be direct neighbours.
    return {&cell.wallD, &neighbour.wallU};
}

} // namespace

// Sizes are even and at least 4: 9 gives 8, and 3 drops to 2 and is raised to 4. A valid size
// comes back unchanged, so CheckRound can pass the stored ones again.
std::int32_t MazeGenerator::MazeSize(std::int32_t count) {
    if (IsOdd(count)) --count;
    return count <= 3 ? kSmallest : count;
}

// Keys count from 1, with row 1 at the bottom. The single n serves for columns and rows, so the
// maze must be square: with n = 6, MidRight is cell (6, 3). The text names the side opposite the
// cell, for the reset button.
std::pair<engine::Vector2Int, const char*> MazeGenerator::Place(LRPointPosition place, std::int32_t n) {
    switch (place) {
    case LRPointPosition::TopLeft: return {{1, n}, "Right"};
    case LRPointPosition::TopRight: return {{n, n}, "Left"};
    case LRPointPosition::MidLeft: return {{1, n / 2}, "Right"};
    case LRPointPosition::MidRight: return {{n, n / 2}, "Left"};
    case LRPointPosition::BotLeft: return {{1, 1}, "Right"};
    case LRPointPosition::BotRight: break;
    }
    // BotRight and any code outside the six end here.
    return {{n, 1}, "Left"};
}

// The lists are emptied first because the steps below append to them, and a leftover cell would
// refer to the old maze.
void MazeGenerator::GenerateMaze(std::int32_t rows, std::int32_t columns) {
    pathHintList.clear();
    tempPathList.clear();
    tempPathDirectionList.clear();
    stack.clear();
    allCells.clear();
    allCellList.clear();
    unvisited.clear();
    unvisitedPaths.clear();
    DeleteMaze();
    mazeRows = MazeSize(rows);
    mazeColumns = MazeSize(columns);
    if (mainCamera) {
        if (mazeRows == 8) mainCamera->orthographicSize(kCameraSize8);
        else if (mazeRows == 6) mainCamera->orthographicSize(kCameraSize6);
    }
    engine::GameObject* maze = engine::GameObject::Create("Maze");
    maze->transform()->position(kMazeAt);
    mazeParent = maze;
    if (gameRound == 0 && gameManager) {
        // The first maze dresses the cells and the character; later mazes keep those pictures.
        floorSprite_ = gameManager->GetCellSprite();
        wallSprite_ = gameManager->GetWallSprite();
        if (startPoint)
            if (auto* head = startPoint->GetComponent<LRMoveObject>())
                head->SetSpriteCharacter(gameManager->GetHeadSprite(), gameManager->GetBodySprite(),
                                         gameManager->GetNeckSprite());
    }
    // The goal comes before the carving, which starts from it, and before MakeExit, which compares
    // places with it. The search needs the finished walls.
    MakeCells();
    CreateCentre();
    RunAlgorithm();
    MakeExit();
    engine::Debug::Log(kFinishedLog);
    StartCoroutine(Dijkstra());
}

void MazeGenerator::MakeCells() {
    const float halfColumns = cellSize * static_cast<float>(mazeColumns / 2);
    const float halfRows = cellSize * static_cast<float>(mazeRows / 2);
    for (std::int32_t x = 1; x <= mazeColumns; ++x) {
        for (std::int32_t y = 1; y <= mazeRows; ++y) {
            // Centres the grid on 0: with 8 columns and a cellSize of 1, x = 1 gives 0.5 - 4 =
            // -3.5 and x = 8 gives 3.5.
            const engine::Vector3 at{cellSize / 2.0f - halfColumns + static_cast<float>(x - 1) * cellSize,
                                     cellSize / 2.0f - halfRows + static_cast<float>(y - 1) * cellSize, 0.0f};
            engine::GameObject* made = engine::Object::Instantiate(cellTemplate);
            made->transform()->position(at);
            made->transform()->SetParent(mazeParent->transform(), true);
            made->name("Cell - X:" + std::to_string(x) + " Y:" + std::to_string(y));
            auto* script = made->GetComponent<CellScript>();
            script->SetSprite(floorSprite_, wallSprite_);
            script->x = x;
            script->y = y;
            if (script->spriteRenderer) {
                script->spriteRenderer->color(IsOdd(x + y) ? groundTempColor1 : groundTempColor2);
                if (disableCellSprite) script->spriteRenderer->enabled(false);
            }
            // The map serves lookup by key and the full list the search's distances; the carving
            // and the search each shorten their own unvisited list.
            const Cell cell{{x, y}, made, script};
            allCells.insert_or_assign({x, y}, cell);
            allCellList.push_back(cell);
            unvisited.push_back(cell);
            unvisitedPaths.push_back(cell);
        }
    }
}

MazeGenerator::Cell MazeGenerator::SetPointPosition(LRPointPosition pointPosition, bool startPoint) {
    numList.clear();
    for (std::int32_t place = 0; place < kPlaces; ++place) numList.push_back(place);
    // Only the start gives way, and only when it falls on the goal's place, remembered in
    // tempPointPosition. That code is struck from the six and a random one of the other five is
    // taken.
    if (startPoint && pointPosition == tempPointPosition) {
        std::erase(numList, static_cast<std::int32_t>(pointPosition));
        pointPosition = static_cast<LRPointPosition>(
            numList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(numList.size())))]);
    }
    tempPointPosition = pointPosition;
    const auto [key, anchor] = Place(pointPosition, mazeRows);
    // Runs for the goal first and the start second, so the button ends up opposite the start.
    if (uiManager) uiManager->SetPositionResetButton(anchor);
    return *Find(key);
}

void MazeGenerator::CreateCentre() {
    startCell = SetPointPosition(gameManager->GetEndPoint(gameRound), false);
    const engine::Vector3 at = startCell.cellObject->transform()->position();
    if (addFinger && addFinger->fingerEnd) {
        addFinger->fingerEnd->transform()->position(at);
        addFinger->fingerEnd->SetActive(true);
    }
    engine::GameObject* shown =
        engine::Object::Instantiate(item, at, startCell.cellObject->transform()->rotation(), mazeParent->transform());
    if (auto* lrItem = shown->GetComponent<LRItem>()) lrItem->SetSpriteItem(*gameManager, gameRound);
    shown->SetActive(true);
    tempItemCloneList.emplace_back(shown);
    Tint(startCell, kGoalTint);
    startCell.cScript->endPoint = true;
    currentCell = startCell;
}

std::vector<MazeGenerator::Cell> MazeGenerator::Neighbours(const Cell& cell, const std::vector<Cell>& among) const {
    std::vector<Cell> found;
    for (const engine::Vector2Int offset : neighbourPositions)
        if (const Cell* next = Find(cell.gridPos + offset); next && Contains(among, *next)) found.push_back(*next);
    return found;
}

// Depth-first carving: each step opens the way to a random unvisited neighbour, and a dead end
// steps back along the stack. Every cell is entered once, which leaves a single route between any
// two cells; 16 cells get 15 openings.
void MazeGenerator::RunAlgorithm() {
    Remove(unvisited, currentCell);
    while (!unvisited.empty()) {
        const std::vector<Cell> open = Neighbours(currentCell, unvisited);
        if (open.empty()) {
            if (stack.empty()) break;
            currentCell = stack.back();
            stack.pop_back();
            continue;
        }
        checkCell = open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
        stack.push_back(currentCell);
        const auto [own, facing] =
            Between(*currentCell.cScript, *checkCell.cScript, checkCell.gridPos - currentCell.gridPos);
        // Both cells have a wall on the shared side; with only one hidden, CheckWall would still
        // find the way shut.
        if (*own) (*own)->SetActive(false);
        if (*facing) (*facing)->SetActive(false);
        Remove(unvisited, checkCell);
        currentCell = checkCell;
    }
}

void MazeGenerator::MakeExit() {
    endCell = SetPointPosition(gameManager->GetStartPoint(gameRound), true);
    const engine::Vector3 at = endCell.cellObject->transform()->position();
    auto* head = startPoint ? startPoint->GetComponent<LRMoveObject>() : nullptr;
    // Undoes the half turn that a right-hand start gave the character in an earlier round.
    if (character) character->transform()->rotation(engine::Quaternion::identity());
    if (startPoint) startPoint->transform()->rotation(engine::Quaternion::identity());
    const bool rightSide = endCell.gridPos.x != 1;
    if (head) {
        if (rightSide) head->isRightPosition = true;
        if (head->head) head->head->flipX(rightSide);
    }
    if (character) {
        if (rightSide) character->transform()->rotation(engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
        // The offset is added for a start in the right-hand column and subtracted for one in
        // column 1.
        const float aside = rightSide ? kCharacterAside : -kCharacterAside;
        character->transform()->position({at.x + aside, at.y + kCharacterAbove, 0.0f});
        character->SetActive(true);
    }
    Tint(endCell, kStartTint);
    if (startPoint) {
        startPoint->transform()->position(at);
        startPoint->SetActive(true);
    }
    if (uiManager && uiManager->resetButton) uiManager->resetButton->SetActive(true);
    if (head) {
        head->cell = endCell.cScript;
        head->StartPointinit();
    }
}

// Gives back the neighbour only when both facing walls are down, and nothing when a cell has no
// script.
std::optional<MazeGenerator::Cell> MazeGenerator::CheckWall(const Cell& cCell, const Cell& nCell) {
    if (!cCell.cScript || !nCell.cScript) return std::nullopt;
    const auto [own, facing] = Between(*cCell.cScript, *nCell.cScript, nCell.gridPos - cCell.gridPos);
    if (CellScript::Down(*own) && CellScript::Down(*facing)) return nCell;
    return std::nullopt;
}

// Searches from the goal to the head's cell, noting each cell's predecessor. The carving left one
// route, so the order of visits cannot change the result, and unvisitedPaths keeps a cell from
// being queued twice.
engine::IEnumerator MazeGenerator::Dijkstra() {
    const Cell source = startCell;
    const Cell target = endCell;
    Remove(unvisitedPaths, source);
    std::map<const CellScript*, std::int32_t> distance;
    // The lowest number marks a cell not reached yet. Larger distances win here, so the first one
    // found is accepted.
    for (const Cell& cell : allCellList) distance[cell.cScript.get()] = std::numeric_limits<std::int32_t>::min();
    distance[source.cScript.get()] = 0;
    std::map<const CellScript*, Cell> previous;
    std::vector<std::pair<Cell, std::int32_t>> queue{{source, 1}};
    while (!queue.empty()) {
        const Cell cell = queue.front().first;
        queue.erase(queue.begin());
        if (Same(cell, target)) break;
        cell.cScript->isVisited = true;
        for (const Cell& next : Neighbours(cell, unvisitedPaths)) {
            if (!CheckWall(cell, next) || next.cScript->isVisited) continue;
            const std::int32_t through = distance[cell.cScript.get()] + next.cScript->distanceFromNeighbour;
            if (distance[next.cScript.get()] >= through) continue;
            distance[next.cScript.get()] = through;
            previous[next.cScript.get()] = cell;
            Remove(unvisitedPaths, next);
            queue.emplace_back(next, through);
            std::stable_sort(queue.begin(), queue.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
        }
    }
    // Walking the predecessors back yields the route in playing order, from the cell next to the
    // head to the goal. The head's own cell is left out.
    for (auto at = previous.find(target.cScript.get()); at != previous.end();
         at = previous.find(at->second.cScript.get())) {
        pathHintList.push_back(at->second);
        if (Same(at->second, source)) break;
    }
    co_await engine::WaitForEndOfFrame{};
    SetDirection();
    SetShowHint();
}

// Ends a vertical run: its first cell becomes a hint candidate and keeps its direction, and the
// cells after it take the direction in which the route leaves.
void MazeGenerator::FlushRun(const char* direction) {
    if (tempPathDirectionList.empty()) return;
    for (std::size_t i = 1; i < tempPathDirectionList.size(); ++i)
        tempPathDirectionList[i].cScript->directionString = direction;
    tempPathList.push_back(tempPathDirectionList.front());
    tempPathDirectionList.clear();
}

// Collects the cells where vertical runs begin. On the route (1,1), (2,1), (3,1), (3,2), (3,3),
// (4,3), cell (3,1) copies "right" and opens a run, (3,2) joins it, and the turn at (3,3) flushes
// it, so (3,1) becomes a candidate.
void MazeGenerator::SetDirection() {
    const auto vertical = [this](std::size_t a, std::size_t b) {
        return pathHintList[a].gridPos.x == pathHintList[b].gridPos.x;
    };
    // The last cell has no next step. An empty route is covered too, where size() - 1 would wrap.
    for (std::size_t i = 0; i + 1 < pathHintList.size(); ++i) {
        const std::int32_t step = pathHintList[i + 1].gridPos.x - pathHintList[i].gridPos.x;
        if (step != 0) {
            const char* direction = step > 0 ? "right" : "left";
            pathHintList[i].cScript->directionString = direction;
            if (i > 0 && vertical(i - 1, i)) FlushRun(direction);
        } else if (i == 0) {
            continue;
        } else if (tempPathDirectionList.empty()) {
            pathHintList[i].cScript->directionString = pathHintList[i - 1].cScript->directionString;
            // The first two cells of the route never open a run, so no hint appears there.
            if (i >= 2) tempPathDirectionList.push_back(pathHintList[i]);
        } else {
            // Its direction comes later from FlushRun. A run that reaches the goal is not flushed
            // and gives no candidate.
            tempPathDirectionList.push_back(pathHintList[i]);
        }
    }
}

// Shows every second candidate, from the first for an even count and from the second for an odd
// one: 4 give indices 0 and 2, 5 give 1 and 3. A single candidate is shown itself.
void MazeGenerator::SetShowHint() {
    const std::size_t k = tempPathList.size();
    isOdd = IsOdd(static_cast<std::int32_t>(k));
    const std::size_t first = (!isOdd || k == 1) ? 0 : 1;
    for (std::size_t i = first; i < k; i += 2) {
        CellScript& cell = *tempPathList[i].cScript;
        if (cell.hintCharacter) {
            if (cell.directionString == "left")
                cell.hintCharacter->transform()->rotation(engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
            else if (cell.directionString == "right")
                cell.hintCharacter->transform()->rotation(engine::Quaternion::identity());
            cell.hintCharacter->SetActive(true);
        }
        cell.hint = true;
    }
}

void MazeGenerator::DeleteMaze() {
    if (mazeParent) engine::Object::Destroy(mazeParent.get());
    mazeParent = nullptr;
}

// Null for a key outside the grid, which is how border cells get fewer neighbours. The pointer
// leads into allCells and is stale once GenerateMaze clears it.
const MazeGenerator::Cell* MazeGenerator::Find(engine::Vector2Int key) const {
    const auto found = allCells.find({key.x, key.y});
    return found != allCells.end() ? &found->second : nullptr;
}

CellScript* MazeGenerator::GetCell(engine::Vector2Int key) const {
    const Cell* cell = Find(key);
    return cell ? cell->cScript.get() : nullptr;
}

void MazeGenerator::DestroyItem() {
    for (const auto& clone : tempItemCloneList) {
        // The item hangs under the maze's parent and may already be gone with it.
        if (!clone) continue;
        clone->SetActive(false);
        engine::Object::Destroy(clone.get());
    }
    tempItemCloneList.clear();
}

// Builds the maze for the current gameRound, and does nothing once that has reached the number of
// rounds.
void MazeGenerator::CheckRound() {
    if (gameManager && gameRound < static_cast<std::int32_t>(gameManager->TempGameData().size()))
        GenerateMaze(mazeRows, mazeColumns);
}
