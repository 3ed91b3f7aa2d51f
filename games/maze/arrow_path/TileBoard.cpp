/*
 * Draws random boards as plain number grids and finds the cheapest way across them. A draw places
 * the obstacles, then the character, then the item, marking taken tiles in tileArea so that later
 * draws avoid them, while tiles records only the obstacles. The draw does not check that the item
 * can be reached: that is left to PathGraph::PathTo, which returns an empty path when it cannot.
 */
#include "games/maze/arrow_path/TileBoard.h"

#include "engine/math/Mathf.h"

#include <limits>

namespace ArrowPath {
namespace {

// One of the tiles not yet taken, drawn at random; none when all are taken.
std::optional<engine::Vector2Int> DrawFree(const TileGrid& tileArea, engine::RandomGenerator& random) {
    std::vector<engine::Vector2Int> free;
    for (std::size_t x = 0; x < tileArea.size(); ++x)
        for (std::size_t y = 0; y < tileArea[x].size(); ++y)
            if (tileArea[x][y] != 1) free.emplace_back(static_cast<int>(x), static_cast<int>(y));
    if (free.empty()) return std::nullopt;
    return free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
}

bool Inside(const TileGrid& grid, engine::Vector2Int tile) {
    return tile.x >= 0 && tile.y >= 0 && static_cast<std::size_t>(tile.x) < grid.size() &&
           static_cast<std::size_t>(tile.y) < grid[static_cast<std::size_t>(tile.x)].size();
}

std::int32_t& At(TileGrid& grid, engine::Vector2Int tile) {
    return grid[static_cast<std::size_t>(tile.x)][static_cast<std::size_t>(tile.y)];
}

} // namespace

TileGrid MakeGrid(std::int32_t sizeX, std::int32_t sizeY) {
    // Zero means ground in tiles and free in tileArea. Sizes must not be negative, as the cast
    // would make them huge.
    return TileGrid(static_cast<std::size_t>(sizeX), std::vector<std::int32_t>(static_cast<std::size_t>(sizeY), 0));
}

float SPNode::DistanceTo(const SPNode& other) const {
    return engine::Vector2::Distance(engine::Vector2Int(x, y), engine::Vector2Int(other.x, other.y));
}

std::optional<BoardLayout> DrawBoard(std::int32_t sizeX, std::int32_t sizeY, std::int32_t maxObstacle,
                                     engine::RandomGenerator& random) {
    // The upper bound is excluded: a maxObstacle of 5 gives 4 or 5.
    const int count = random.Range(maxObstacle - 1, maxObstacle + 1);
    return DrawBoardWithObstacles(sizeX, sizeY, count, random);
}

std::optional<BoardLayout> DrawBoardWithObstacles(std::int32_t sizeX, std::int32_t sizeY, std::int32_t obstacles,
                                                  engine::RandomGenerator& random) {
    BoardLayout board{MakeGrid(sizeX, sizeY), MakeGrid(sizeX, sizeY), {}, {}, {}};
    for (int i = 0; i < obstacles; ++i) {
        const std::optional<engine::Vector2Int> tile = DrawFree(board.tileArea, random);
        if (!tile) return std::nullopt;
        At(board.tileArea, *tile) = 1;
        At(board.tiles, *tile) = kObstacle;
        board.obstacles.push_back(*tile);
    }
    const std::optional<engine::Vector2Int> player = DrawFree(board.tileArea, random);
    if (!player) return std::nullopt;
    board.player = *player;
    // The block around the character is closed in tileArea only, so obstacles drawn earlier may
    // stand beside it but the item cannot. At (0, 0) on a 3 by 3 board this takes four tiles; at
    // (1, 1) it takes all nine and the item draw fails.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (const engine::Vector2Int near{player->x + dx, player->y + dy}; Inside(board.tileArea, near))
                At(board.tileArea, near) = 1;
    const std::optional<engine::Vector2Int> item = DrawFree(board.tileArea, random);
    if (!item) return std::nullopt;
    board.item = *item;
    At(board.tileArea, *item) = 1;
    return board;
}

PathGraph::PathGraph(std::int32_t sizeX, std::int32_t sizeY)
    : sizeX_(sizeX), sizeY_(sizeY), nodes_(static_cast<std::size_t>(sizeX * sizeY)) {
    // Neighbours are raw pointers into nodes_, which therefore must keep its size from here on; a
    // copied graph would still point into the first one.
    for (std::int32_t x = 0; x < sizeX; ++x)
        for (std::int32_t y = 0; y < sizeY; ++y) {
            SPNode& node = Node(x, y);
            node.x = x;
            node.y = y;
            if (x > 0) node.neighbours.push_back(&Node(x - 1, y));
            if (x < sizeX - 1) node.neighbours.push_back(&Node(x + 1, y));
            if (y > 0) node.neighbours.push_back(&Node(x, y - 1));
            if (y < sizeY - 1) node.neighbours.push_back(&Node(x, y + 1));
        }
}

bool PathGraph::UnitCanEnterTile(const TileGrid& tiles, const std::vector<TileType>& types, engine::Vector2Int tile) {
    const auto kind =
        static_cast<std::size_t>(tiles[static_cast<std::size_t>(tile.x)][static_cast<std::size_t>(tile.y)]);
    // A value without an entry in types counts as blocked, and so does a negative one, which the
    // cast makes huge. The tile itself must lie on the grid.
    return kind < types.size() && types[kind].isWalkable;
}

float PathGraph::CostToEnterTile(const TileGrid& tiles, const std::vector<TileType>& types, engine::Vector2Int from,
                                 engine::Vector2Int to) {
    // An infinite sum is never less than another distance, so PathTo does not step onto such a
    // tile.
    if (!UnitCanEnterTile(tiles, types, to)) return std::numeric_limits<float>::infinity();
    const auto kind = static_cast<std::size_t>(tiles[static_cast<std::size_t>(to.x)][static_cast<std::size_t>(to.y)]);
    float cost = types[kind].movementCost;
    // A diagonal step costs a little more, so that straight ways win among equals.
    if (from.x != to.x && from.y != to.y) cost += 0.001f;
    return cost;
}

std::vector<SPNode*> PathGraph::PathTo(const TileGrid& tiles, const std::vector<TileType>& types,
                                       engine::Vector2Int source, engine::Vector2Int target) {
    if (!UnitCanEnterTile(tiles, types, target)) return {};
    const float infinite = std::numeric_limits<float>::infinity();
    std::vector<float> dist(nodes_.size(), infinite);
    std::vector<SPNode*> previous(nodes_.size(), nullptr);
    dist[Index(source.x, source.y)] = 0.0f;
    std::vector<SPNode*> unvisited;
    for (SPNode& node : nodes_) unvisited.push_back(&node);
    SPNode* goal = &Node(target.x, target.y);
    while (!unvisited.empty()) {
        // The strict comparison below keeps the earliest of equal nodes, and erase keeps the rest
        // in order, so equal boards give equal paths.
        std::size_t best = 0;
        for (std::size_t i = 1; i < unvisited.size(); ++i)
            if (dist[Index(unvisited[i]->x, unvisited[i]->y)] < dist[Index(unvisited[best]->x, unvisited[best]->y)])
                best = i;
        SPNode* u = unvisited[best];
        // Once the goal is the nearest node left its distance is final, provided no movementCost
        // is negative.
        if (u == goal) break;
        unvisited.erase(unvisited.begin() + static_cast<std::ptrdiff_t>(best));
        for (SPNode* v : u->neighbours) {
            const float alt = dist[Index(u->x, u->y)] + CostToEnterTile(tiles, types, {u->x, u->y}, {v->x, v->y});
            if (alt < dist[Index(v->x, v->y)]) {
                dist[Index(v->x, v->y)] = alt;
                previous[Index(v->x, v->y)] = u;
            }
        }
    }
    // No predecessor means the goal was not reached or is the source itself; both give an empty
    // path.
    if (!previous[Index(target.x, target.y)]) return {};
    std::vector<SPNode*> path;
    // Walks back from the goal, putting each node in front: (0, 2), (0, 1), (0, 0) comes out with
    // (0, 0) first.
    for (SPNode* at = goal; at; at = previous[Index(at->x, at->y)]) path.insert(path.begin(), at);
    return path;
}

} // namespace ArrowPath
