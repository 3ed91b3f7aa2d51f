#include "games/runner/rocket_drive/RDSpawnManager.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDObjectBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <limits>

namespace {

float Planar(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

} // namespace

void RDSpawnManager::Start() {
    RDGameManager::Instance()->GetAvailable(engine::BindTo(this, [this] { BeginSpawn(); }));
}

void RDSpawnManager::BeginSpawn() {
    if (!target) return engine::Debug::LogWarning("Target null ,Pls input inspector");
    for (int i = 0; i < ITEM_LIMIT + OBSTACLE_LIMIT; ++i) {
        const std::optional<engine::Vector3> place =
            RandomPosition(target->position(), kStartMargin, MAX_SPAWN_RADIUS - kStartMargin);
        if (!place) break;
        const bool item = i < ITEM_LIMIT;
        engine::GameObject* copy = engine::Object::Instantiate(item ? itemPrefab : obstaclePrefab, transform());
        copy->SetActive(true);
        copy->transform()->position(*place);
        copy->name(item ? "Item" : "Obstacle");
        auto* object = copy->GetComponent<RDObjectBehaviour>();
        if (!object) continue;
        activeObject.emplace_back(object);
        object->Setup();
    }
    isReady = true;
}

void RDSpawnManager::FixedUpdate() {
    if (!isReady || !target) return;
    if (cntFrame++ % kCheckEvery != 0) return;
    std::vector<RDObjectBehaviour*> far;
    for (const auto& object : activeObject)
        if (object && Planar(object->transform()->position(), target->position()) >= MAX_SPAWN_RADIUS)
            far.push_back(object.get());
    for (RDObjectBehaviour* object : far) ReSpawn(object);
}

void RDSpawnManager::ReSpawn(RDObjectBehaviour* object) {
    if (!object || !target) return;
    const std::optional<engine::Vector3> place = RandomPosition(target->position(), MIN_SPAWN_RADIUS, MAX_SPAWN_RADIUS);
    if (!place) {
        std::erase_if(activeObject,
                      [object](const engine::Ref<RDObjectBehaviour>& live) { return live.get() == object; });
        engine::Object::Destroy(object->gameObject());
        return;
    }
    object->transform()->position(*place);
    object->Setup();
}

std::optional<engine::Vector3> RDSpawnManager::RandomPosition(engine::Vector3 centre, float minRadius,
                                                              float maxRadius) const {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const engine::Vector3 candidate{centre.x + engine::Random::Range(-maxRadius, maxRadius),
                                        centre.y + engine::Random::Range(-maxRadius, maxRadius), centre.z};
        const float distance = Planar(candidate, centre);
        if (distance < minRadius || distance > maxRadius) continue;
        if (Planar(candidate, FindNearestActiveItems(candidate)) >= ITEM_DISTANCE) return candidate;
    }
    return std::nullopt;
}

engine::Vector3 RDSpawnManager::FindNearestActiveItems(engine::Vector3 position) const {
    engine::Vector3 nearest = engine::Vector3::zero();
    float best = std::numeric_limits<float>::max();
    for (const auto& object : activeObject) {
        if (!object) continue;
        const engine::Vector3 at = object->transform()->position();
        const float distance = (at - position).magnitude();
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}
