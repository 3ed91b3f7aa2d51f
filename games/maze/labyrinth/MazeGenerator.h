#pragma once
#include "games/maze/labyrinth/LabyrinthData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Sprite;
} // namespace engine

class CellScript;
class LRAddFinger;
class LRGameManager;
class LRUIManager;

// Builds the maze of each round: a square grid of cells carved into a perfect
// maze by a depth-first walk from the goal, the round's item on the goal, the
// character and its head beside the start, the route from the start to the
// goal, and hint figures on some corners of that route. It keeps the number of
// the current round.
class MazeGenerator : public engine::MonoBehaviour {
public:
    struct Cell {
        engine::Vector2Int gridPos{};
        engine::Ref<engine::GameObject> cellObject{};
        engine::Ref<CellScript> cScript{};
    };

    static constexpr const char* kFinishedLog = "Maze generation finished.";
    static constexpr float kCameraSize8 = 4.7f;
    static constexpr float kCameraSize6 = 3.7f;
    static constexpr float kCharacterAside = 1.2f;
    static constexpr float kCharacterAbove = 0.283f;

    // Set in the scene.
    engine::ObjectTemplate cellTemplate;
    engine::ObjectTemplate item;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> startPoint; // the head, with its LRMoveObject
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<LRUIManager> uiManager;
    engine::Ref<LRGameManager> gameManager;
    engine::Ref<LRAddFinger> addFinger;
    engine::Color groundTempColor1{};
    engine::Color groundTempColor2{};
    bool disableCellSprite = false;
    float cellSize = 1.0f; // the side of a cell: the cell template's scale

    std::int32_t mazeRows = 0;
    std::int32_t mazeColumns = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, Cell> allCells;
    std::vector<Cell> allCellList;
    std::vector<Cell> unvisited;
    std::vector<Cell> unvisitedPaths;
    std::vector<Cell> stack;
    std::vector<Cell> pathHintList;
    std::vector<Cell> tempPathDirectionList;
    std::vector<Cell> tempPathList;
    Cell currentCell, checkCell, startCell, endCell;
    engine::Ref<engine::GameObject> mazeParent;
    std::vector<std::int32_t> numList;
    LRPointPosition tempPointPosition = LRPointPosition::TopLeft;
    std::vector<engine::Ref<engine::GameObject>> tempItemCloneList;
    bool isOdd = false;
    std::int32_t gameRound = 0;

    static constexpr engine::Vector2Int left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};
    static constexpr std::array<engine::Vector2Int, 4> neighbourPositions{left, right, up, down};

    std::int32_t GameRound() const { return gameRound; }

    void GenerateMaze(std::int32_t rows, std::int32_t columns);
    void StartGame(std::int32_t size) { GenerateMaze(size, size); }
    void DeleteMaze();
    CellScript* GetCell(engine::Vector2Int key) const;
    void DestroyItem();
    void CheckRound();
    // The neighbour when the wall between the two cells is down on both sides, else none.
    static std::optional<Cell> CheckWall(const Cell& cCell, const Cell& nCell);
    static bool IsOdd(std::int32_t value) { return value % 2 != 0; }

    // A size as a maze takes it: an odd count loses one, 3 or less becomes 4.
    static std::int32_t MazeSize(std::int32_t count);
    // The cell and the reset button's side of a place in a square grid of n rows.
    static std::pair<engine::Vector2Int, const char*> Place(LRPointPosition place, std::int32_t n);
    // The route from the start to the goal is laid: the direction pass and the figures shown.
    void SetDirection();
    void SetShowHint();

private:
    void MakeCells();
    void CreateCentre();
    void RunAlgorithm();
    void MakeExit();
    Cell SetPointPosition(LRPointPosition pointPosition, bool startPoint);
    engine::IEnumerator Dijkstra();
    void FlushRun(const char* direction);
    std::vector<Cell> Neighbours(const Cell& cell, const std::vector<Cell>& among) const;
    const Cell* Find(engine::Vector2Int key) const;

    std::shared_ptr<engine::Sprite> floorSprite_;
    std::shared_ptr<engine::Sprite> wallSprite_;
};
