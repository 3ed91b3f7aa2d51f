#pragma once
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <optional>
#include <vector>

// The board of one round of the arrow path game, as numbers: which tiles are
// obstacles, where the character starts and where the item lies, and the
// shortest way between them.
namespace ArrowPath {

// A tile's kind on the board: ground (0) or obstacle (1).
inline constexpr std::int32_t kGround = 0;
inline constexpr std::int32_t kObstacle = 1;

// What a kind of tile is like for the path search (set in the scene, indexed by the tile's value).
struct TileType {
    const char* name = "";
    bool isWalkable = true;
    float movementCost = 1.0f;
};

// A grid of `sizeX` columns of `sizeY` tiles, read and written as grid[x][y].
using TileGrid = std::vector<std::vector<std::int32_t>>;
TileGrid MakeGrid(std::int32_t sizeX, std::int32_t sizeY);

// A node of the search graph: its tile and the nodes beside it.
struct SPNode {
    std::vector<SPNode*> neighbours;
    std::int32_t x = 0;
    std::int32_t y = 0;

    float DistanceTo(const SPNode& other) const;
};

// One drawn board.
struct BoardLayout {
    TileGrid tiles;                            // kGround or kObstacle
    TileGrid tileArea;                         // 1: taken for placement
    std::vector<engine::Vector2Int> obstacles; // in the order they were drawn
    engine::Vector2Int player;
    engine::Vector2Int item;
};

// Draws a board: `maxObstacle` - 1 to `maxObstacle` obstacles, the character's tile with its
// eight neighbours kept free of the item, and the item. Each placement draws among the tiles
// still free, so a draw always ends; none when the board leaves no room for a placement.
std::optional<BoardLayout> DrawBoard(std::int32_t sizeX, std::int32_t sizeY, std::int32_t maxObstacle,
                                     engine::RandomGenerator& random);
// The same with exactly `obstacles` obstacles (the grid path game's boards).
std::optional<BoardLayout> DrawBoardWithObstacles(std::int32_t sizeX, std::int32_t sizeY, std::int32_t obstacles,
                                                  engine::RandomGenerator& random);

// The search graph of a board: one node a tile, each with its neighbours left, right, down and
// up (those on the board). Obstacles stay in the graph; their cost shuts them.
class PathGraph {
public:
    PathGraph(std::int32_t sizeX, std::int32_t sizeY);

    SPNode& Node(std::int32_t x, std::int32_t y) { return nodes_[Index(x, y)]; }

    // The cheapest way from `source` to `target` over the tiles, source first and target last;
    // empty when the target cannot be entered or cannot be reached. Dijkstra's search over the
    // nodes column after column, the first of equal distances taken.
    std::vector<SPNode*> PathTo(const TileGrid& tiles, const std::vector<TileType>& types, engine::Vector2Int source,
                                engine::Vector2Int target);

    // The cost of stepping onto the target tile: infinite for a tile that cannot be entered.
    static float CostToEnterTile(const TileGrid& tiles, const std::vector<TileType>& types, engine::Vector2Int from,
                                 engine::Vector2Int to);
    static bool UnitCanEnterTile(const TileGrid& tiles, const std::vector<TileType>& types, engine::Vector2Int tile);

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const { return static_cast<std::size_t>(x * sizeY_ + y); }

    std::int32_t sizeX_;
    std::int32_t sizeY_;
    std::vector<SPNode> nodes_;
};

} // namespace ArrowPath
