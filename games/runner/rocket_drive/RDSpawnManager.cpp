/*
 * Starts the two ring spawners once RDGameManager reports through GetAvailable, and tells the ring
 * which template each index gets and how an object is dressed. Placing and moving objects stays in
 * RDSpawnRing.
 */
#include "games/runner/rocket_drive/RDSpawnManager.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDObjectBehaviour.h"

#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"

#include <utility>

void RDSpawnManager::Start() {
    RDGameManager::Instance()->GetAvailable(engine::BindTo(this, [this] { BeginSpawn(); }));
}

void RDSpawnManager::BeginSpawn() {
    StartSet(ITEM_LIMIT + OBSTACLE_LIMIT, [this](int i) {
        // By default indices 0 to 29 are items and 30 to 49 obstacles. StartSet stops at the first
        // copy without a place, so obstacles are the first to be cut.
        return i < ITEM_LIMIT ? std::pair{itemPrefab, "Item"} : std::pair{obstaclePrefab, "Obstacle"};
    });
}

void RDSpawnManager::Dress(RDObjectBehaviour& object) { object.Setup(); }

void RDSpawnLayer::Start() {
    RDGameManager::Instance()->GetAvailable(engine::BindTo(this, [this] { LayerSpawn(); }));
}

void RDSpawnLayer::LayerSpawn() {
    StartSet(LAYER_LIMIT, [this](int) { return std::pair{layerPrefab, "Layer"}; });
}

void RDSpawnLayer::Dress(RDBgLayer& layer) { layer.Setup(); }

void RDBgLayer::Setup() {
    if (m_SpriteRenderer) m_SpriteRenderer->sprite(RDGameManager::Instance()->getBackGroundLayer());
    transform()->localScale({kScale, kScale, kScale});
}
