/*
 * Sets up and lays out the rounds of the path game in the scene. SetDifficulty chooses the
 * measures, and MultipleMode stores them and places the camera; this has to come first, since
 * SpriteTheme centres the background on the camera and both start methods use the stored size.
 * GameStart then draws boards until UseBoard accepts one and puts the character and the unit on
 * it. ResetObject clears a round's objects and hangs the next background, while MazeGameStart
 * passes the size to the maze game instead of drawing a board.
 */
#include "games/maze/arrow_path/TileMap.h"
#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/CheckGroundManager.h"
#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/Unit.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"

namespace ArrowPath {
namespace {

constexpr float kBoxPathsZ = -0.5f;
constexpr float kMazeHardCameraSize = 3.6f;
constexpr float kCameraZ = -10.0f;

float BoxPathsX(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return -1.5f;
    case Difficulty::Normal: return -1.0f;
    case Difficulty::Hard: return -0.5f;
    }
    return 0.0f;
}

} // namespace

void TileMap::SetDifficulty() {
    if (!manager) return;
    const Difficulty difficulty = manager->GetDifficulty();
    // Points at the member itself and not at a copy, so the camera size written below for a hard
    // maze stays in hardMode.
    ModeSetting* setting = nullptr;
    switch (difficulty) {
    case Difficulty::Easy: setting = &easyMode; break;
    case Difficulty::Normal: setting = &normalMode; break;
    case Difficulty::Hard: setting = &hardMode; break;
    }
    if (!setting) return;
    if (manager->GetGameControl() == SPControl::MAZE) {
        if (boxPaths) {
            // Only the height is kept; x depends on the difficulty and z is fixed.
            engine::Vector3 at = boxPaths->transform()->position();
            boxPaths->transform()->position({BoxPathsX(difficulty), at.y, kBoxPathsZ});
        }
        if (difficulty == Difficulty::Hard) setting->cameraOrthographicSize = kMazeHardCameraSize;
    }
    MultipleMode(setting->MapSizeX, setting->MapSizeY, setting->maxObstacle, setting->countArrowStack,
                 setting->cameraPositionY, setting->cameraOrthographicSize);
}

// The camera height from the settings arrives as the unnamed float and is not used: the height
// comes from the board size.
void TileMap::MultipleMode(std::int32_t mapSizeX, std::int32_t mapSizeY, std::int32_t maxObstacleCount,
                           std::int32_t countArrowStack, float, float cameraOrthographicSize) {
    mapSizeX_ = mapSizeX;
    mapSizeY_ = mapSizeY;
    maxObstacle = maxObstacleCount;
    numberOfArrows_ = countArrowStack;
    // A 7 by 5 board puts the camera at x 3.0 and y 1.0.
    if (cameraObj) {
        cameraObj->orthographicSize(cameraOrthographicSize);
        // Centred on the board across, one unit below its middle: the buttons take the bottom.
        cameraObj->transform()->position(
            {static_cast<float>(mapSizeX) * 0.5f - 0.5f, static_cast<float>(mapSizeY) * 0.5f - 1.5f, kCameraZ});
    }
    if (ground) ground->SetGroundPosition(mapSizeX, mapSizeY, CheckEvenOddX(), CheckEvenOddY());
}

const MapBackGround* TileMap::Theme() const {
    if (!manager) return nullptr;
    // The theme's number is the index into mapTheme. The pointer returned leads into that vector
    // and goes stale if the vector reallocates.
    const auto index = static_cast<std::size_t>(manager->GetTheme());
    return index < mapTheme.size() ? &mapTheme[index] : nullptr;
}

void TileMap::SpriteTheme(SQTheme themeNum) {
    const auto index = static_cast<std::size_t>(themeNum);
    if (index >= mapTheme.size() || mapTheme[index].mapList.empty()) return;
    const std::vector<engine::ObjectTemplate>& list = mapTheme[index].mapList;
    // Kept in a member because ResetObject later removes this entry from the list.
    backgroundIndex = engine::Random::Range(0, static_cast<int>(list.size()));
    engine::GameObject* background = engine::Object::Instantiate(list[static_cast<std::size_t>(backgroundIndex)]);
    // Behind the board, in the middle of the view.
    if (cameraObj) {
        const engine::Vector3 eye = cameraObj->transform()->position();
        background->transform()->position({eye.x, eye.y, 0.0f});
    }
    background->SetActive(true);
    backgroundCloneList.emplace_back(background);
}

// Keeps the order, since a tile's value on the board is its index in the list.
std::vector<TileType> TypesOf(const std::vector<TileVisual>& visuals) {
    std::vector<TileType> types;
    for (const TileVisual& visual : visuals) types.push_back(visual.type);
    return types;
}

bool TileMap::IsObstacle(std::int32_t x, std::int32_t y) const {
    // Tiles off the board, and any tile while the grid is still empty, count as no obstacle.
    if (x < 0 || y < 0 || x >= static_cast<std::int32_t>(tiles.size())) return false;
    const auto& column = tiles[static_cast<std::size_t>(x)];
    return y < static_cast<std::int32_t>(column.size()) && column[static_cast<std::size_t>(y)] == kObstacle;
}

void TileMap::GameStart() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllSound();
    TtsManager::Instance()->Stop();
    if (unit) unit->gameObject()->SetActive(true);
    // A board whose item the obstacles cut off is drawn again, as often as it takes.
    for (;;) {
        // Failed draws count too. A failed placement and a blocked way both lead to another try,
        // so the size and obstacle count must allow at least one solvable board.
        ++drawnBoards;
        const std::optional<BoardLayout> board = DrawBoard(mapSizeX_, mapSizeY_, maxObstacle, boardRandom);
        if (board && UseBoard(*board)) break;
    }
    // Comes after UseBoard, which sets the unit's tile and map for the new round.
    if (unit) {
        unit->SetTempXY();
        unit->StartMovePlayer();
    }
    // Lowers the flag that SPPlayerDetect raises when the vehicle takes the item.
    if (items) items->IsItem(false);
    if (ui && ui->showCollectItem) ui->showCollectItem->SetActive(true);
}

bool TileMap::UseBoard(const BoardLayout& board) {
    graphNode_ = std::make_unique<PathGraph>(mapSizeX_, mapSizeY_);
    // The way is sought before anything is put in the scene, so a rejected board leaves no
    // obstacles or tiles behind. The nodes returned belong to graphNode_ and are good only as long
    // as that graph lives.
    std::vector<SPNode*> path = graphNode_->PathTo(board.tiles, Types(), board.player, board.item);
    if (path.empty()) return false;
    tiles = board.tiles;
    tileArea = board.tileArea;
    obstacleCount = 0;
    for (const engine::Vector2Int& tile : board.obstacles) {
        if (obstacles) obstacles->SetPositionObstacle(tile.x, tile.y);
        ++obstacleCount;
    }
    RandomPlayer(board.player);
    itemX = board.item.x;
    itemY = board.item.y;
    if (items) items->SetPositionItem(itemX, itemY);
    // Reads the tiles member, so it has to follow the assignment above.
    GenerateMapVisual();
    currentPath = std::move(path);
    std::string laid;
    for (const engine::Vector2Int& tile : board.obstacles)
        laid += " (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + ")";
    engine::Debug::Log("[SequenceGame] board " + std::to_string(mapSizeX_) + "x" + std::to_string(mapSizeY_) +
                       ": character (" + std::to_string(board.player.x) + ", " + std::to_string(board.player.y) +
                       "), item (" + std::to_string(itemX) + ", " + std::to_string(itemY) + "), obstacles" + laid);
    return true;
}

void TileMap::RandomPlayer(engine::Vector2Int tile) {
    // The vehicle is made on the first accepted board, and later rounds only move it. The caller
    // gives the tile, so nothing is drawn at random here.
    if (!player && manager) {
        if (const engine::ObjectTemplate vehicle = manager->Getplayer()) {
            engine::GameObject* made = engine::Object::Instantiate(vehicle, transform());
            made->SetActive(true);
            player = made;
            isFirstRound = true;
        }
    }
    if (player) player->transform()->position(TileCoordToWorldCoord(tile.x, tile.y));
    if (unit) {
        unit->tileX = tile.x;
        unit->tileY = tile.y;
        unit->map = this;
    }
}

std::shared_ptr<engine::Sprite> TileMap::GetSpriteMap() const {
    const MapBackGround* theme = Theme();
    if (!theme || theme->tileSpr.empty()) return nullptr;
    // Drawn anew at each call, so neighbouring tiles can differ.
    return theme->tileSpr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(theme->tileSpr.size())))];
}

void TileMap::GenerateMapVisual() {
    const bool sea = manager && manager->GetTheme() == SQTheme::Sea;
    if (!sea && tempMap) tempMap->color({1.0f, 1.0f, 1.0f, 1.0f});
    for (std::int32_t x = 0; x < mapSizeX_; ++x)
        for (std::int32_t y = 0; y < mapSizeY_; ++y) {
            const auto kind = static_cast<std::size_t>(tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
            // A kind with no template gets no ground object.
            if (kind >= tileTypes.size() || !tileTypes[kind].tileVisualPrefab) continue;
            engine::GameObject* tile = engine::Object::Instantiate(tileTypes[kind].tileVisualPrefab, transform());
            tile->SetActive(true);
            tile->transform()->position(TileCoordToWorldCoord(x, y));
            if (sea) tile->transform()->localScale({1.0f, 1.0f, 1.0f});
            if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>()) renderer->sprite(GetSpriteMap());
            groundCloneList.emplace_back(tile);
        }
}

void TileMap::ResetObject() {
    const bool sea = manager && manager->GetTheme() == SQTheme::Sea;
    // Must run before SpriteTheme below, which overwrites backgroundIndex. The sea theme skips
    // this and keeps its whole list; for the others, once the list is empty SpriteTheme hangs
    // nothing.
    if (manager && !sea) {
        // A game never shows one background twice.
        const auto index = static_cast<std::size_t>(manager->GetTheme());
        if (index < mapTheme.size()) {
            auto& list = mapTheme[index].mapList;
            if (static_cast<std::size_t>(backgroundIndex) < list.size()) list.erase(list.begin() + backgroundIndex);
        }
    }
    for (auto& background : backgroundCloneList)
        if (background) {
            background->SetActive(false);
            engine::Object::Destroy(background.get());
        }
    backgroundCloneList.clear();
    for (auto& tile : groundCloneList)
        if (tile) engine::Object::Destroy(tile.get());
    groundCloneList.clear();
    if (obstacles) obstacles->ResetObstacleCloneList();
    if (items) items->ResetItemCloneList();
    // Comes last, because the new background joins backgroundCloneList, which is emptied above.
    if (manager) SpriteTheme(manager->GetTheme());
}

void TileMap::MazeGameStart() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllSound();
    TtsManager::Instance()->Stop();
    if (!mazeGame) return;
    auto* grid = mazeGame->GetComponentInChildren<MGGridMananger>(true);
    // The grid gets its size before mazeGame is switched on and starts only afterwards.
    if (grid) grid->SetWidthHeight(mapSizeX_, mapSizeY_);
    mazeGame->SetActive(true);
    if (grid) grid->GameStart();
}

} // namespace ArrowPath
