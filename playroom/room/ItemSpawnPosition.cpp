#include "playroom/room/ItemSpawnPosition.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace Zerezore3V {

namespace {
// How far from the camera's x an item may appear.
constexpr float kSpawnRange = 8.0f;
} // namespace

engine::Vector3 ItemSpawnPosition::GetSpawnPosition() const {
    const float cameraX = cameraPosition ? cameraPosition->transform()->position().x : 0.0f;
    const engine::Vector3 spawn = spawnPosition ? spawnPosition->transform()->position() : engine::Vector3{};
    const float x = engine::Random::Range(cameraX - kSpawnRange, cameraX + kSpawnRange);
    return {static_cast<float>(static_cast<int>(x)), spawn.y, spawn.z};
}

} // namespace Zerezore3V
