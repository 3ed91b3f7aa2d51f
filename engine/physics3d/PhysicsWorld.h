#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactReport.h"

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;

namespace internal {

struct BodySlot;

// A collider in the world. Its shape is built at the transform's scale; on
// its own it has a collision object of its own, else it is a part of its
// body's compound shape.
struct ColliderSlot {
    Collider* collider = nullptr;
    uint64_t order = 0;  // registration order: the order of query results
    std::unique_ptr<btCollisionShape> shape;
    btTransform localPose = btTransform::getIdentity();
    Vector3 shapeScale;
    bool shapeDirty = true;
    bool leaving = false;
    int32_t layer = 0;
    // The body it is attached to (triggers and controllers included).
    BodySlot* owner = nullptr;
    // Set while the collider is on its own.
    std::unique_ptr<btCollisionObject> object;
    Vector3 syncedPosition;
    Quaternion syncedRotation;
};

// A rigidbody in the world.
struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    // The compound's children, in child index order.
    std::vector<ColliderSlot*> parts;
    bool partsDirty = true;
    // The transform placement the body last wrote or read; a different one
    // means the transform was written directly.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    Vector3 preStepVelocity;
    // MovePosition or MoveRotation placed it for this step.
    bool movedByScript = false;
};

// The dynamics world of the current engine: Bullet's world, the colliders
// and bodies in it, the settings and the contact report.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine, built on first use.
    static PhysicsWorld& Get();
    // Null when none was built since the last Reset.
    static PhysicsWorld* Existing();
    static void Reset();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's shape or trigger flag changed.
    void ColliderChanged(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    // Kinematic flag, mass or constraints changed.
    void BodyChanged(Rigidbody& rigidbody);

    // Rebuilds the body's shape and mass now when its parts or settings changed.
    void Ready(BodySlot& body);
    // Brings the world up to date with the transforms and the colliders.
    void Sync();
    void Step(float dt);

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    // The collider behind a collision object (the child index picks a body's part).
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    // The velocity of the collider's body just before the last step (zero without a body).
    Vector3 PreStepVelocity(const Collider& collider) const;
    // The body a collider belongs to: the nearest Rigidbody among its object
    // and the parents, when that one is in the world.
    static BodySlot* OwnerOf(const Collider& collider);
    // The world pose of a collider in the world (its shape's centre and axes).
    btTransform PoseOf(const Collider& collider) const { return ShapePose(collider, *collider.slot_); }
    // The collider's shape at its transform's scale now (rebuilt when out of date).
    const btCollisionShape& ShapeOf(const Collider& collider);
    // The order in which the collider entered the world.
    uint64_t RegistrationOrder(const Collider& collider) const;
    // Whether the pair may touch: the layer matrix and ignored pairs.
    bool MayCollide(const Collider& a, const Collider& b) const;
    // The world pose of a collider's shape, from its transform now.
    static btTransform ShapePose(const Collider& collider, const ColliderSlot& slot);

    Vector3 gravity() const { return gravity_; }
    // The world's gravity, given to every body that uses gravity, asleep or not.
    void gravity(Vector3 value);
    bool queriesHitTriggers = true;
    void SetLayerCollision(int32_t a, int32_t b, bool collide);
    bool LayersCollide(int32_t a, int32_t b) const;
    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;

private:
    struct Bullet;
    class PairFilter;

    // Attaches the collider to the body it belongs to now, or puts it on its own.
    void Assign(ColliderSlot& slot);
    void Detach(ColliderSlot& slot);
    void BuildShape(ColliderSlot& slot);
    void SyncStandalone(ColliderSlot& slot);
    void RebuildBody(BodySlot& body);
    void SyncBody(BodySlot& body);
    void WriteBack(BodySlot& body);
    void Refresh(const Collider& collider);
    void RefreshAll();

    Vector3 gravity_;
    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<PairFilter> filter_;
    btDiscreteDynamicsWorld* dynamics_ = nullptr;
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    uint64_t nextOrder_ = 0;
    uint32_t layerRows_[32];
    std::set<std::pair<int32_t, int32_t>> ignored_;
    ContactReport contacts_;
};

} // namespace internal
} // namespace engine
