/*
 * Keeps ground under the player by growing and shrinking a grid of tiles. A tile's trigger passes
 * the player's arrival to Generate, which fills the ring around that tile, and the departure to
 * Terminate, which pools the tiles that no entered tile borders any more. Both work on mapDict,
 * the live tiles by location, and enteredLocation, the tiles entered and not yet left. Init comes
 * first, as it sets the picture and makes the tile at (0, 0).
 */
#include "games/runner/rocket_drive/RDMapManager.h"
#include "games/runner/rocket_drive/RDGameTag.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

void RDMap::Awake() { m_SpriteRenderer = GetComponent<engine::SpriteRenderer>(); }

// Needs the picture and location that CreateAt sets, because the size comes from the renderer's
// bounds. A 10 by 8 tile at (2, -1) lands at (20, -8) and keeps its z.
void RDMap::SetupPosition() {
    const engine::Vector2 size = GetSize();
    const float z = transform()->localPosition().z;
    transform()->localPosition(
        {size.x * static_cast<float>(location_.first), size.y * static_cast<float>(location_.second), z});
}

engine::Vector2 RDMap::GetSize() const {
    if (!m_SpriteRenderer) return {};
    const engine::Vector3 size = m_SpriteRenderer->bounds().size();
    return {size.x, size.y};
}

void RDMap::ShowLocation() const {
    engine::Debug::Log("Location : " + std::to_string(location_.first) + " " + std::to_string(location_.second));
}

void RDMap::OnTriggerEnter2D(engine::Collider2D* other) {
    // isInit lets one entry through; further ones are ignored until the exit, OnDisable or
    // Terminate clears it.
    if (other->gameObject()->tag() != RDGameTag::PLAYER_TAG || isInit) return;
    isInit = true;
    if (m_RDMapManager) m_RDMapManager->Generate(location_);
}

void RDMap::OnTriggerExit2D(engine::Collider2D* other) {
    if (other->gameObject()->tag() != RDGameTag::PLAYER_TAG) return;
    isInit = false;
    if (m_RDMapManager) m_RDMapManager->Terminate(location_);
}

std::vector<RDLocation> RDMapManager::Neighbours(RDLocation at) {
    const auto [x, y] = at;
    return {{x - 1, y + 1}, {x, y + 1},     {x + 1, y + 1}, {x - 1, y},
            {x + 1, y},     {x - 1, y - 1}, {x, y - 1},     {x + 1, y - 1}};
}

void RDMapManager::Init(std::shared_ptr<engine::Sprite> map) {
    currentMap = std::move(map);
    enteredLocation.push_back({0, 0});
    RDMap* first = CreateAt({0, 0});
    if (!first) return;
    first->m_RDMapManager = this;
    first->isConnect = true;
}

RDMap* RDMapManager::CreateAt(RDLocation location) {
    RDMap* tile = GetFromPool();
    if (!tile) {
        if (!mapPrefab) return nullptr;
        engine::GameObject* copy = engine::Object::Instantiate(mapPrefab, transform());
        tile = copy->GetComponent<RDMap>();
        if (!tile) return nullptr;
    }
    tile->gameObject()->SetActive(true);
    if (tile->m_SpriteRenderer) tile->m_SpriteRenderer->sprite(currentMap);
    tile->SetLocation(location);
    mapDict[location] = tile;
    return tile;
}

// Entering (1, 0) after (0, 0) finds five of the eight neighbours in place and creates only (2,
// 1), (2, 0) and (2, -1).
void RDMapManager::Generate(RDLocation location) {
    if (std::ranges::find(enteredLocation, location) == enteredLocation.end()) enteredLocation.push_back(location);
    std::vector<RDLocation> missing;
    for (const RDLocation& next : Neighbours(location)) {
        const auto found = mapDict.find(next);
        if (found != mapDict.end() && found->second) found->second->isConnect = true;
        else missing.push_back(next);
    }
    for (const RDLocation& next : missing) {
        RDMap* tile = CreateAt(next);
        // Without a tile the location stays out of mapDict, so a later Generate beside it tries
        // again.
        if (!tile) continue;
        tile->isConnect = true;
        tile->m_RDMapManager = this;
        tile->SetupPosition();
    }
}

// Rebuilds every link from enteredLocation. Leaving (0, 0) while (1, 0) is still entered pools the
// three tiles at x = -1 and keeps the other nine.
void RDMapManager::Terminate(RDLocation location) {
    std::erase(enteredLocation, location);
    auto entered = [this](RDLocation at) { return std::ranges::find(enteredLocation, at) != enteredLocation.end(); };
    for (auto& [at, tile] : mapDict)
        if (tile) tile->isConnect = entered(at);
    for (const RDLocation& at : enteredLocation)
        for (const RDLocation& next : Neighbours(at)) {
            const auto found = mapDict.find(next);
            if (found != mapDict.end() && found->second) found->second->isConnect = true;
        }
    // RemoveAt erases from mapDict, which would invalidate the iterator of a loop over it, so the
    // locations are gathered first.
    std::vector<RDLocation> loose;
    for (const auto& [at, tile] : mapDict)
        if (tile && !tile->isConnect) loose.push_back(at);
    for (const RDLocation& at : loose) RemoveAt(at);
    for (const RDLocation& at : enteredLocation) {
        const auto found = mapDict.find(at);
        if (found != mapDict.end() && found->second) found->second->Reset();
    }
}

void RDMapManager::RemoveAt(RDLocation location) {
    const auto found = mapDict.find(location);
    if (found == mapDict.end()) return;
    // The pointer is taken before the erase, which destroys the map's entry.
    RDMap* tile = found->second.get();
    mapDict.erase(found);
    if (tile) SetToPool(tile);
}

RDMap* RDMapManager::GetFromPool() {
    while (!unusedPool.empty()) {
        engine::Ref<RDMap> tile = unusedPool.front();
        unusedPool.pop_front();
        if (tile) return tile.get();
    }
    return nullptr;
}

void RDMapManager::SetToPool(RDMap* map) {
    map->gameObject()->SetActive(false);
    unusedPool.push_back(map);
}
