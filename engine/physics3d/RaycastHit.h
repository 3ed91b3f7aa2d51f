#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or a swept shape met a collider.
class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(Collider* collider, Vector3 point, Vector3 normal, float distance);

    Vector3 point() const { return point_; }
    Vector3 normal() const { return normal_; }
    // Along the ray (or the sweep) from its origin.
    float distance() const { return distance_; }
    Collider* collider() const { return collider_.get(); }
    Rigidbody* rigidbody() const;
    // The hit body's transform, else the collider's.
    Transform* transform() const;

private:
    Ref<Collider> collider_;
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0.0f;
};

} // namespace engine
