#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <memory>

class btCollisionShape;
class btTransform;

namespace engine {

class Rigidbody;

namespace internal {
struct ColliderSlot;
class PhysicsWorld;
} // namespace internal

// The base of 3D colliders. An enabled collider on an active object takes
// part in the physics world: as a part of the nearest Rigidbody among its
// object and the parents, or on its own (a static or transform-moved shape).
// The shape follows the transform's position, rotation and scale.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    // The body this collider is part of; null when on its own or not in the world.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape; an empty box at the origin while the
    // collider is not in the world (disabled, or its object inactive).
    Bounds bounds() const;
    // The point of the shape nearest to position; position itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;

protected:
    Collider() = default;
    // The shape of the collider at the given world scale, centred on its own
    // origin, and where that origin sits in the transform's (unscaled) frame.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, btTransform& localPose) const = 0;
    // A size or centre changed: the shape is rebuilt before its next use.
    void ShapeChanged();
    bool inWorld() const { return slot_ != nullptr; }

private:
    friend class internal::PhysicsWorld;
    void SyncLifeState() override;
    void DisableForDestroy() override;
    // Whether the collider becomes a part of its body's shape (triggers and
    // character controllers keep a collision object of their own).
    virtual bool JoinsBody() const { return !isTrigger_; }

    bool isTrigger_ = false;
    internal::ColliderSlot* slot_ = nullptr;
};

} // namespace engine
