#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// What a 2D ray hit; false when it hit nothing.
class RaycastHit2D {
public:
    RaycastHit2D() = default;
    RaycastHit2D(Collider2D* collider, Vector2 point, Vector2 normal, float distance, float fraction)
        : collider_(collider), point_(point), normal_(normal), distance_(distance), fraction_(fraction) {}

    explicit operator bool() const { return collider_ != nullptr; }
    Collider2D* collider() const { return collider_; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    Vector2 point() const { return point_; }
    Vector2 normal() const { return normal_; }
    float distance() const { return distance_; }
    // The distance as a share of the ray's length.
    float fraction() const { return fraction_; }

private:
    Collider2D* collider_ = nullptr;
    Vector2 point_;
    Vector2 normal_;
    float distance_ = 0.0f;
    float fraction_ = 0.0f;
};

// The 2D physics settings and queries. Queries see the scene as it is now
// (moved transforms and changed shapes are synced first), hit triggers too,
// and take only colliders on the layers of the mask. Results of the "All"
// queries come nearest first (rays) or by increasing z then creation (the
// others); the single forms return the first of those.
class Physics2D {
public:
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = -1;

    static Vector2 gravity();
    static void gravity(Vector2 value);

    // A ray that starts inside a collider hits it at its origin, with the
    // normal facing back along the ray; a zero-length ray is a point query.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int32_t layerMask = DefaultRaycastLayers);
    // One hit per collider.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int32_t layerMask = DefaultRaycastLayers);
    // A box of `size` around the point, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int32_t layerMask = DefaultRaycastLayers);

    // Contacts and triggers between the two colliders stop (with their exit
    // messages at the next step) until the pair is allowed again.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);
    // The layer collision matrix: which layers touch (all of them at launch).
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    static int32_t GetLayerCollisionMask(int32_t layer);
    static void SetLayerCollisionMask(int32_t layer, int32_t layerMask);

    // Moves bodies and colliders to their transforms now (queries and steps do it themselves).
    static void SyncTransforms();
    // One step of the simulation and its messages; the engine runs it in each
    // fixed step, after FixedUpdate.
    static void Simulate(float step);
    // Back to the launch state with an empty world; colliders and bodies still
    // alive drop out of the simulation. A new engine starts with this.
    static void Reset();
};

} // namespace engine
