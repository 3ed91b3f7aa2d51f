#pragma once
#include "games/maze/arrow_path/MGPathTypes.h"
#include "games/maze/arrow_path/TileBoard.h"
#include "games/maze/arrow_path/TileMap.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace ArrowPath {

class SPGameManager;
class SPHandTutorial;
class SPItemManager;
class SPObstacleManager;
class SPUIGameManager;

// The holder of the grid path game's character: its tile.
class MGPlayer : public engine::MonoBehaviour {
public:
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
};

// The board of every round of the grid path game (the arrow path game's control "MAZE"):
// exactly three obstacles, the character's tile with its eight neighbours kept free, the goal,
// drawn again until the goal can be reached; the ground; and the grid of what lies on each
// tile, which the dragged pieces write into.
class MGGridMananger : public engine::MonoBehaviour {
public:
    static constexpr int kObstacles = 3;
    static constexpr float kHandDelay = 1.0f;
    static constexpr int kHandPiece = 1; // the palette's piece the hand starts at

    // Set in the scene.
    engine::Ref<SPGameManager> manager;
    engine::Ref<SPUIGameManager> ui;
    engine::Ref<TileMap> map;
    engine::Ref<SPObstacleManager> obstacles;
    engine::Ref<SPItemManager> items;
    std::vector<TileVisual> tileTypes; // 0 ground, 1 obstacle, 2 character, 3 goal
    engine::Ref<engine::GameObject> goalPointObject;
    engine::Ref<MGPlayer> player;
    engine::Ref<engine::SpriteRenderer> tempMap;
    engine::Ref<engine::GameObject> BoxPathsForest;
    engine::Ref<engine::GameObject> BoxPathsDesert;
    engine::Ref<SPHandTutorial> uiHand;

    // The round's board.
    std::int32_t _width = 0;
    std::int32_t _height = 0;
    TileGrid tiles;
    PathGrid pathNameType;
    TileGrid tileArea;
    std::int32_t targetPointX = 0;
    std::int32_t targetPointY = 0;
    bool isFirstRound = false;
    engine::Ref<engine::GameObject> playerObj;
    std::vector<engine::Ref<engine::GameObject>> dragList;
    std::vector<engine::Ref<engine::GameObject>> groundCloneList;
    int drawnBoards = 0; // boards drawn for the rounds so far, the unreachable ones among them

    void SetWidthHeight(std::int32_t width, std::int32_t height);
    void GameStart();
    void CheckTheme();
    // Pieces, ground, obstacles and the item removed; the palette, the character and the
    // background stay.
    void ResetObject();

    // Whether the tile lies on the board.
    bool OnBoard(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    Pathtype& PathAt(std::int32_t x, std::int32_t y) {
        return pathNameType[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

private:
    bool UseBoard(const BoardLayout& board);
    void RandomPlayer(engine::Vector2Int tile);
    void RandomGoal(engine::Vector2Int tile);
    void GenerateMapVisual();
};

} // namespace ArrowPath
