#include "engine/physics3d/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using internal::FromBt;
using internal::ToBt;

// Moves shorter than this end the slide.
constexpr float kLeast = 1e-5f;
// Slides along the surfaces met, at most this many in one move.
constexpr int kMaxSlides = 4;

struct Contact {
    Collider* collider = nullptr;
    float fraction = 1.0f;
    Vector3 point;
    Vector3 normal;
};

// The nearest solid collider in the way of a sweep, the controller itself
// and surfaces it moves away from left out.
struct NearestInTheWay : btCollisionWorld::ConvexResultCallback {
    NearestInTheWay(const internal::PhysicsWorld& world, const Collider& self, const btVector3& motion)
        : world(world), self(self), motion(motion) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || c == &self || c->isTrigger() || !world.MayCollide(self, *c)) return m_closestHitFraction;
        const btVector3 normal = (normalInWorldSpace ? r.m_hitNormalLocal
                                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                           r.m_hitNormalLocal)
                                     .normalized();
        if (normal.dot(motion) >= 0.0f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        nearest = Contact{c, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(normal)};
        return r.m_hitFraction;
    }

    const internal::PhysicsWorld& world;
    const Collider& self;
    btVector3 motion;
    std::optional<Contact> nearest;
};

} // namespace

// One Move: the capsule's centre as it travels, and what it met.
struct CharacterController::Sweep {
    internal::PhysicsWorld& world;
    const CharacterController& self;
    const btConvexShape& shape;
    btTransform pose;
    float halfHeight;
    float skin;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<Contact> contacts;

    // Moves by delta up to skin before the first thing in the way, which it returns.
    std::optional<Contact> Travel(Vector3 delta) {
        const float length = delta.magnitude();
        if (length < kLeast) return std::nullopt;
        btTransform to = pose;
        to.setOrigin(pose.getOrigin() + ToBt(delta));
        NearestInTheWay callback(world, self, ToBt(delta));
        world.dynamics().convexSweepTest(&shape, pose, to, callback);
        if (!callback.nearest) {
            pose = to;
            return std::nullopt;
        }
        const float travel = std::max(0.0f, callback.nearest->fraction * length - skin);
        pose.setOrigin(pose.getOrigin() + ToBt(delta.normalized() * travel));
        Note(*callback.nearest);
        return callback.nearest;
    }

    // The part of the capsule that touched: the top cap, the bottom cap or the side.
    void Note(const Contact& contact) {
        const float y = contact.point.y - pose.getOrigin().y();
        if (y > halfHeight) flags = flags | CollisionFlags::Above;
        else if (y < -halfHeight) flags = flags | CollisionFlags::Below;
        else flags = flags | CollisionFlags::Sides;
        contacts.push_back(contact);
    }
};

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!inWorld()) return CollisionFlags::None;
    auto& world = internal::PhysicsWorld::Get();
    world.Sync();
    const auto& shape = static_cast<const btCapsuleShape&>(world.ShapeOf(*this));
    Sweep sweep{world, *this, shape, world.PoseOf(*this), shape.getHalfHeight(), skinWidth_, CollisionFlags::None, {}};
    const btVector3 start = sweep.pose.getOrigin();
    const float walkable = std::cos(slopeLimit_ * Mathf::Deg2Rad);

    const Vector3 across{motion.x, 0.0f, motion.z};
    // Lift by the step height first, so that a step lower than it is cleared.
    float lifted = 0.0f;
    if (isGrounded() && stepOffset_ > 0.0f && across.sqrMagnitude() > kLeast * kLeast) {
        const float before = sweep.pose.getOrigin().y();
        sweep.Travel(Vector3::up() * stepOffset_);
        lifted = sweep.pose.getOrigin().y() - before;
        sweep.flags = CollisionFlags::None;
        sweep.contacts.clear();
    }
    Vector3 move = across + (motion.y > 0.0f ? Vector3::up() * motion.y : Vector3::zero());
    for (int slide = 0; slide < kMaxSlides && move.sqrMagnitude() > kLeast * kLeast; ++slide) {
        const btVector3 from = sweep.pose.getOrigin();
        auto hit = sweep.Travel(move);
        if (!hit) break;
        Vector3 remaining = move - FromBt(sweep.pose.getOrigin() - from);
        Vector3 normal = hit->normal;
        // Too steep to walk up: it stops the move like a wall would.
        if (normal.y <= walkable) {
            const Vector3 flat{normal.x, 0.0f, normal.z};
            if (flat.sqrMagnitude() > kLeast * kLeast) normal = flat.normalized();
        }
        move = remaining - normal * Vector3::Dot(remaining, normal);
    }
    // Then down again, by the lift and by the downward part of the motion.
    const float down = lifted + (motion.y < 0.0f ? -motion.y : 0.0f);
    sweep.Travel(Vector3::down() * down);

    collisionFlags_ = sweep.flags;
    Transform& t = *transform();
    const Vector3 moved = FromBt(sweep.pose.getOrigin() - start);
    t.position(t.position() + moved);
    velocity_ = Time::deltaTime() > 0.0f ? moved / Time::deltaTime() : Vector3::zero();

    const Ref<CharacterController> me(this);
    const float length = motion.magnitude();
    for (const Contact& contact : sweep.contacts) {
        ControllerColliderHit hit{me, contact.collider, contact.point, contact.normal, motion.normalized(), length};
        std::vector<Ref<Component>> receivers;
        gameObject()->VisitOwnComponents([&](Component* c) {
            if (dynamic_cast<IControllerColliderHitHandler*>(c)) receivers.emplace_back(c);
            return false;
        });
        for (auto& ref : receivers)
            if (Component* c = ref.get(); c && me && gameObject()->activeInHierarchy() && hit.collider)
                dynamic_cast<IControllerColliderHitHandler*>(c)->OnControllerColliderHit(hit);
    }
    return collisionFlags_;
}

void CharacterController::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CharacterController::radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CharacterController::height(float value) {
    height_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale, btTransform& localPose) const {
    const float across = std::max(std::abs(scale.x), std::abs(scale.z));
    localPose = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(center_, scale)));
    return MakeCapsuleShape(std::abs(radius_) * across, std::abs(height_ * scale.y), 1);
}

GameObject* ControllerColliderHit::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* ControllerColliderHit::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

Rigidbody* ControllerColliderHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

} // namespace engine
