/*
 * Builds a round's board and keeps the grid that says what lies on each tile. GameStart needs the
 * size from SetWidthHeight; it clears the grid to ground, draws layouts until UseBoard finds a
 * path from character to goal, and then fills grid and scene together. The character is made once
 * and moved in later rounds, while ground, obstacles and item are made anew. ResetObject destroys
 * the round's pieces but leaves the grids alone, so the old board stays recorded until the next
 * GameStart.
 */
#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPHandTutorial.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/SpDetectors.h"

#include "learning/WaitExtention.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"

#include <string>

namespace ArrowPath {
namespace {

// These numbers also index tileTypes, so they have to match the order of that list.
constexpr std::int32_t kCharacterTile = 2;
constexpr std::int32_t kGoalTile = 3;

std::string Tile(engine::Vector2Int at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")"; }

} // namespace

void MGGridMananger::SetWidthHeight(std::int32_t width, std::int32_t height) {
    _width = width;
    _height = height;
}

void MGGridMananger::GameStart() {
    // A rejected draw writes nothing here, so one fill serves the whole loop below.
    pathNameType = PathGrid(static_cast<std::size_t>(_width),
                            std::vector<Pathtype>(static_cast<std::size_t>(_height), Pathtype::Ground));
    // RandomPlayer sets isFirstRound once the character exists, so later rounds skip the palette
    // and its hand hint.
    if (!isFirstRound) CheckTheme();
    if (!map) return;
    // A board whose goal the obstacles cut off is drawn again, as often as it takes.
    for (;;) {
        ++drawnBoards;
        const std::optional<BoardLayout> board = DrawBoardWithObstacles(_width, _height, kObstacles, map->boardRandom);
        if (!board) return;
        if (UseBoard(*board)) break;
    }
    if (ui && ui->showCollectItem) ui->showCollectItem->SetActive(true);
}

void MGGridMananger::CheckTheme() {
    if (!manager) return;
    engine::GameObject* palette = nullptr;
    if (manager->GetTheme() == SQTheme::Desert) palette = BoxPathsDesert.get();
    else if (manager->GetTheme() == SQTheme::Forest) palette = BoxPathsForest.get();
    if (!palette) return;
    palette->SetActive(true);
    engine::Ref<engine::GameObject> shown(palette);
    // The palette is held as a Ref and tested again after the delay, as it may be gone by then;
    // child index 1 needs at least two children.
    WaitExtention::Wait(this, kHandDelay, [this, shown] {
        if (!uiHand || !shown || shown->transform()->childCount() <= kHandPiece) return;
        uiHand->SetPositionHand(*shown->transform()->GetChild(kHandPiece));
    });
}

// Works on a copy and returns false before changing any member or scene object, so a failed board
// leaves nothing to undo.
bool MGGridMananger::UseBoard(const BoardLayout& board) {
    TileGrid drawn = board.tiles;
    drawn[static_cast<std::size_t>(board.player.x)][static_cast<std::size_t>(board.player.y)] = kCharacterTile;
    drawn[static_cast<std::size_t>(board.item.x)][static_cast<std::size_t>(board.item.y)] = kGoalTile;
    PathGraph graph(_width, _height);
    if (graph.PathTo(drawn, TypesOf(tileTypes), board.player, board.item).empty()) return false;
    tiles = std::move(drawn);
    tileArea = board.tileArea;
    std::string laid;
    for (const engine::Vector2Int& tile : board.obstacles) {
        PathAt(tile.x, tile.y) = Pathtype::Obstacle;
        if (obstacles) obstacles->SetPositionObstacle(tile.x, tile.y);
        laid += " " + Tile(tile);
    }
    RandomPlayer(board.player);
    RandomGoal(board.item);
    // Has to follow the assignment of tiles above, from which it picks each tile's prefab.
    GenerateMapVisual();
    engine::Debug::Log("[SequenceGame] grid " + std::to_string(_width) + "x" + std::to_string(_height) +
                       ": character " + Tile(board.player) + ", goal " + Tile(board.item) + ", obstacles" + laid);
    return true;
}

void MGGridMananger::RandomPlayer(engine::Vector2Int tile) {
    // A character left from an earlier round is kept; it hangs under the player holder, so moving
    // the holder moves it.
    if (!playerObj && manager && player) {
        if (const engine::ObjectTemplate vehicle = manager->Getplayer()) {
            engine::GameObject* made = engine::Object::Instantiate(vehicle, player->transform());
            // The vehicle comes from its theme's template: its detector learns the scene's pieces here.
            if (auto* detect = made->GetComponentInChildren<SPPlayerDetect>(true)) {
                detect->manager = manager;
                detect->ui = ui;
                detect->items = items;
            }
            made->SetActive(true);
            playerObj = made;
            isFirstRound = true;
        }
    }
    PathAt(tile.x, tile.y) = Pathtype::Player;
    if (!player) return;
    player->transform()->position(TileMap::TileCoordToWorldCoord(tile.x, tile.y));
    player->tileX = tile.x;
    player->tileY = tile.y;
    player->gameObject()->SetActive(true);
}

void MGGridMananger::RandomGoal(engine::Vector2Int tile) {
    targetPointX = tile.x;
    targetPointY = tile.y;
    PathAt(tile.x, tile.y) = Pathtype::Target;
    if (goalPointObject) goalPointObject->transform()->position(TileMap::TileCoordToWorldCoord(tile.x, tile.y));
    if (items) items->SetPositionItem(tile.x, tile.y);
}

void MGGridMananger::GenerateMapVisual() {
    const bool sea = manager && manager->GetTheme() == SQTheme::Sea;
    if (!sea && tempMap) tempMap->color({1.0f, 1.0f, 1.0f, 1.0f});
    for (std::int32_t x = 0; x < _width; ++x)
        for (std::int32_t y = 0; y < _height; ++y) {
            const std::int32_t kind = tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            const auto index = static_cast<std::size_t>(kind);
            // A negative kind turns into a huge index in the cast, so this one test catches both
            // ends of the range.
            if (index >= tileTypes.size() || !tileTypes[index].tileVisualPrefab) continue;
            engine::GameObject* tile = engine::Object::Instantiate(tileTypes[index].tileVisualPrefab, transform());
            // The hand's end point is the tile at (0, 0), set again for each board because
            // ResetObject destroys the old tile.
            if (x == 0 && y == 0 && uiHand) uiHand->endPosition = tile->transform();
            if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>(); renderer && map)
                renderer->sprite(map->GetSpriteMap());
            const std::string at = std::to_string(x) + " " + std::to_string(y);
            tile->name(kind == kGround ? "Tile " + at : "Tile Obstacle " + at);
            tile->SetActive(true);
            tile->transform()->position(TileMap::TileCoordToWorldCoord(x, y));
            groundCloneList.emplace_back(tile);
        }
}

void MGGridMananger::ResetObject() {
    // A piece dropped where it cannot lie destroys itself but stays in dragList, hence the test
    // before Destroy.
    for (auto& piece : dragList)
        if (piece) engine::Object::Destroy(piece.get());
    dragList.clear();
    for (auto& tile : groundCloneList)
        if (tile) engine::Object::Destroy(tile.get());
    groundCloneList.clear();
    if (obstacles) obstacles->ResetObstacleCloneList();
    if (items) items->ResetItemCloneList();
}

} // namespace ArrowPath
