/*
 * Takes a collider in and out of the physics world and answers questions about its shape there. A
 * non-null slot_ means the collider is in the world, and nearly every method tests it first.
 * Outside the world, queries give neutral answers and shape changes are not reported. Inside it,
 * shape and pose come from PhysicsWorld, so the answers match what is simulated.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

namespace engine {

Collider::~Collider() {
    // Existing may give null, and then there is no world to leave.
    if (auto* world = internal::PhysicsWorld::Existing()) world->Remove(*this);
}

void Collider::SyncLifeState() {
    // Acts only when the wanted state and slot_ disagree, so repeated calls neither add nor remove
    // twice.
    const bool wanted = IsAlive() && enabled() && gameObject()->activeInHierarchy();
    if (wanted && !slot_) internal::PhysicsWorld::Get().Add(*this);
    else if (!wanted && slot_) internal::PhysicsWorld::Get().Remove(*this);
}

void Collider::DisableForDestroy() {
    if (slot_) internal::PhysicsWorld::Get().Remove(*this);
}

void Collider::isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    // Re-entering the world ends the contacts of the old kind and sorts the
    // collider into its body or out of it.
    if (!slot_) return;
    auto& world = internal::PhysicsWorld::Get();
    world.Remove(*this);
    world.Add(*this);
}

void Collider::ShapeChanged() {
    if (slot_) internal::PhysicsWorld::Get().ColliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!slot_) return nullptr;
    const internal::BodySlot* owner = internal::PhysicsWorld::OwnerOf(*this);
    return owner ? owner->rigidbody : nullptr;
}

Bounds Collider::bounds() const {
    if (!slot_) return {};
    auto& world = internal::PhysicsWorld::Get();
    const btCollisionShape& shape = world.ShapeOf(*this);
    btVector3 min;
    btVector3 max;
    // The box is aligned to the world axes, so a turned shape can get one larger than itself.
    shape.getAabb(internal::PhysicsWorld::ShapePose(*this, *slot_), min, max);
    Bounds b;
    b.SetMinMax(internal::FromBt(min), internal::FromBt(max));
    return b;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (!slot_) return position;
    // The distance test below works on convex shapes only; for others the position comes back
    // unchanged.
    const auto* shape = dynamic_cast<const btConvexShape*>(&internal::PhysicsWorld::Get().ShapeOf(*this));
    if (!shape) return position;
    // A sphere of radius zero stands in for the point and adds no margin to the distance.
    btSphereShape point(0.0f);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&point, shape, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), internal::ToBt(position));
    input.m_transformB = internal::PhysicsWorld::ShapePose(*this, *slot_);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // No separation found: the point lies inside.
    if (!result.m_hasResult || result.m_distance <= 0.0f) return position;
    // Bullet reports the point on the second shape, which is why the collider was passed as B.
    return internal::FromBt(result.m_pointInWorld);
}

} // namespace engine
