#pragma once
#include "games/maze/arrow_path/SequenceGameData.h"
#include "games/maze/arrow_path/TileBoard.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace ArrowPath {

class CheckGroundManager;
class SPGameManager;
class SPItemManager;
class SPObstacleManager;
class SPUIGameManager;
class Unit;

// The board of one difficulty: its size, obstacles, arrow budget and camera.
struct ModeSetting {
    std::int32_t MapSizeX = 0;
    std::int32_t MapSizeY = 0;
    std::int32_t maxObstacle = 0;
    std::int32_t countArrowStack = 0;
    float cameraPositionY = 0.0f; // kept; the layout does not use it
    float cameraOrthographicSize = 0.0f;
};

// The look of a theme's board: the ground pictures (one drawn a tile) and its backgrounds.
struct MapBackGround {
    std::vector<std::shared_ptr<engine::Sprite>> tileSpr;
    std::vector<engine::ObjectTemplate> mapList;
};

// What a tile kind looks like on the board.
struct TileVisual {
    TileType type;
    engine::ObjectTemplate tileVisualPrefab; // a ground tile with a SpriteRenderer
};

// The search's kinds of the tile visuals, in their order.
std::vector<TileType> TypesOf(const std::vector<TileVisual>& visuals);

// Builds the board of every round of the arrow path game: it sizes the board
// and the camera by difficulty, draws obstacles, the character's tile and the
// item until the item can be reached (a loop over fresh draws), then lays the
// ground once for the board used, frames it with the wall strips and puts a
// background of the theme behind it (never one twice in a game, but in the sea).
class TileMap : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<SPGameManager> manager;
    engine::Ref<SPUIGameManager> ui;
    engine::Ref<Unit> unit;
    engine::Ref<CheckGroundManager> ground;
    engine::Ref<SPObstacleManager> obstacles;
    engine::Ref<SPItemManager> items;
    engine::Ref<engine::SpriteRenderer> tempMap;
    engine::Ref<engine::Camera> cameraObj;
    std::vector<TileVisual> tileTypes;        // 0 ground, 1 obstacle
    std::vector<MapBackGround> mapTheme;      // indexed by theme
    engine::Ref<engine::GameObject> mazeGame; // holds the grid path game's board (MGGridMananger)
    engine::Ref<engine::GameObject> boxPaths;
    ModeSetting easyMode{4, 3, 2, 10, 0.0f, 3.6f};
    ModeSetting normalMode{5, 4, 4, 10, 0.5f, 3.6f};
    ModeSetting hardMode{6, 5, 6, 15, 0.8f, 4.0f};

    // The round's board.
    TileGrid tiles;
    std::vector<SPNode*> currentPath; // the shortest way of the last search (kept, not followed)
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> groundCloneList;
    std::vector<engine::Ref<engine::GameObject>> backgroundCloneList;
    std::int32_t maxObstacle = 0;
    std::int32_t obstacleCount = 0;
    std::int32_t itemX = 0;
    std::int32_t itemY = 0;
    TileGrid tileArea;
    std::int32_t backgroundIndex = 0;
    bool isFirstRound = false;
    int drawnBoards = 0; // boards drawn for the rounds so far, the unreachable ones among them
    // The boards' own draws: a seeded run lays its boards out alike, whatever else draws meanwhile.
    engine::RandomGenerator boardRandom;

    std::int32_t MapSizeX() const { return mapSizeX_; }
    std::int32_t MapSizeY() const { return mapSizeY_; }
    std::int32_t NumberOfArrows() const { return numberOfArrows_; }

    void SetDifficulty();
    void MultipleMode(std::int32_t mapSizeX, std::int32_t mapSizeY, std::int32_t maxObstacleCount,
                      std::int32_t countArrowStack, float cameraPositionY, float cameraOrthographicSize);
    void SpriteTheme(SQTheme themeNum);
    void GameStart();
    void MazeGameStart();
    void ResetObject();

    // The types of the tiles, for the search.
    std::vector<TileType> Types() const { return TypesOf(tileTypes); }
    // Lays a drawn board out: its obstacles, the character and the item; false when the item
    // cannot be reached from the character (nothing is laid then).
    bool UseBoard(const BoardLayout& board);

    static engine::Vector3 TileCoordToWorldCoord(std::int32_t x, std::int32_t y) {
        return {static_cast<float>(x), static_cast<float>(y), 0.0f};
    }
    engine::GameObject* GetPlayerObject() const { return player.get(); }
    bool CheckEvenOddX() const { return mapSizeX_ % 2 == 0; }
    bool CheckEvenOddY() const { return mapSizeY_ % 2 == 0; }
    bool IsObstacle(std::int32_t x, std::int32_t y) const;
    // A ground picture of the theme, drawn at random.
    std::shared_ptr<engine::Sprite> GetSpriteMap() const;

private:
    void RandomPlayer(engine::Vector2Int tile);
    void GenerateMapVisual();
    const MapBackGround* Theme() const;

    std::int32_t mapSizeX_ = 0;
    std::int32_t mapSizeY_ = 0;
    std::int32_t numberOfArrows_ = 0;
    std::unique_ptr<PathGraph> graphNode_;
};

} // namespace ArrowPath
