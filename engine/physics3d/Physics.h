#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// The 3D physics world of the current engine: settings, queries and the step
// the engine runs once per fixed step. Queries see the transforms as they are
// at the time of the call. Layer masks select colliders by their object's layer.
struct Physics {
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int32_t AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) for a new engine.
    static Vector3 gravity();
    static void gravity(Vector3 value);
    // Whether queries report triggers under QueryTriggerInteraction::UseGlobal (true).
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);

    // The nearest hit along the ray within maxDistance.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             int32_t layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                             int32_t layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider a sphere swept along the ray meets (point and normal on the collider).
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                                                int32_t layerMask = DefaultRaycastLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere or the box, in the order they entered the world.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             int32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Contacts (and triggers) between the two colliders are skipped while ignored.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);
    // The layer collision matrix: all pairs collide in a new engine.
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);

    // Advances the world by one step of `step` seconds: directly written
    // transforms move their bodies, the bodies move, their transforms follow,
    // then the trigger and collision messages go out. The engine calls it in
    // each fixed step; time scale 0 runs no fixed steps, so nothing moves.
    static void Simulate(float step);
    // Drops the world and its settings (for a new engine); the next use builds a fresh one.
    static void Reset();
};

} // namespace engine
