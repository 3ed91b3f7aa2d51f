#include "engine/physics3d/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/QueryResults.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SendToHandlers.h"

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
// How far inside a contact the ground under it is probed: beyond the
// tolerance of Bullet's ray tests, so that an edge is told from a top.
constexpr float kProbeInset = 0.02f;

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
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, internal::ChildIndex(r.m_localShapeInfo));
        if (!c || c == &self || c->isTrigger() || !world.MayCollide(self, *c)) return m_closestHitFraction;
        const btVector3 normal = internal::WorldNormal(*r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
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

// The nearest solid surface under a short ray, the controller left out.
struct SurfaceBelow : btCollisionWorld::RayResultCallback {
    SurfaceBelow(const internal::PhysicsWorld& world, const Collider& self) : world(world), self(self) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_collisionObject, internal::ChildIndex(r.m_localShapeInfo));
        if (!c || c == &self || c->isTrigger() || !world.MayCollide(self, *c)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = internal::WorldNormal(*r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        return r.m_hitFraction;
    }

    const internal::PhysicsWorld& world;
    const Collider& self;
    btVector3 normal{0, 1, 0};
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
    float walkable;  // the cosine of the slope limit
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

    bool OnBottomCap(const Contact& contact) const { return contact.point.y - pose.getOrigin().y() < -halfHeight; }

    // The part of the capsule that touched: the top cap, the bottom cap or the side.
    void Note(const Contact& contact) {
        const float y = contact.point.y - pose.getOrigin().y();
        if (y > halfHeight) flags = flags | CollisionFlags::Above;
        else if (OnBottomCap(contact)) flags = flags | CollisionFlags::Below;
        else flags = flags | CollisionFlags::Sides;
        contacts.push_back(contact);
    }

    // The normal of the surface under a bottom-cap contact (the contact's own
    // normal leans at edges): a short ray just inside the contact, towards
    // the capsule's axis. Null when the ray meets nothing.
    std::optional<Vector3> SurfaceUnder(const Contact& contact) const {
        btVector3 inward = pose.getOrigin() - ToBt(contact.point);
        inward.setY(0.0f);
        if (inward.length2() > kLeast * kLeast) inward = inward.normalized() * kProbeInset;
        const btVector3 from = ToBt(contact.point) + inward + btVector3(0, 0.05f, 0);
        const btVector3 to = from - btVector3(0, 0.1f, 0);
        SurfaceBelow probe(world, self);
        world.dynamics().rayTest(from, to, probe);
        if (!probe.hasHit()) return std::nullopt;
        return FromBt(probe.normal);
    }

    // The plane a blocked move slides along: the walkable ground it climbs,
    // else the obstacle seen as an upright wall.
    Vector3 SlidePlane(const Contact& contact) const {
        if (OnBottomCap(contact))
            if (auto surface = SurfaceUnder(contact); surface && surface->y > walkable) return *surface;
        const Vector3 flat{contact.normal.x, 0.0f, contact.normal.z};
        return flat.sqrMagnitude() > kLeast * kLeast ? flat.normalized() : contact.normal;
    }

    // Whether the controller may stand where it landed: on walkable ground,
    // or on an edge no higher than a step from where the move began.
    bool MayStandOn(const Contact& ground, float highestStep) const {
        if (!OnBottomCap(ground)) return true;
        if (auto surface = SurfaceUnder(ground)) return surface->y > walkable;
        return ground.point.y <= highestStep;
    }
};

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!inWorld()) return CollisionFlags::None;
    auto& world = internal::PhysicsWorld::Get();
    world.Sync();
    const auto& shape = static_cast<const btCapsuleShape&>(world.ShapeOf(*this));
    Sweep sweep{world,      *this, shape, world.PoseOf(*this), shape.getHalfHeight(), skinWidth_,
                std::cos(slopeLimit_ * Mathf::Deg2Rad), CollisionFlags::None, {}};
    const btVector3 start = sweep.pose.getOrigin();
    const float feet = start.y() - shape.getHalfHeight() - shape.getRadius();
    const Vector3 across{motion.x, 0.0f, motion.z};

    // Up by the lift, across (sliding along what is in the way), then down by
    // the lift and the downward part of the motion; false when it came down
    // somewhere it may not stand.
    auto attempt = [&](float lift) {
        sweep.pose.setOrigin(start);
        sweep.flags = CollisionFlags::None;
        if (lift > 0.0f) {
            sweep.Travel(Vector3::up() * lift);
            lift = sweep.pose.getOrigin().y() - start.y();
        }
        // What the lift touched overhead does not count.
        sweep.flags = CollisionFlags::None;
        sweep.contacts.clear();
        Vector3 move = across + (motion.y > 0.0f ? Vector3::up() * motion.y : Vector3::zero());
        for (int slide = 0; slide < kMaxSlides && move.sqrMagnitude() > kLeast * kLeast; ++slide) {
            const btVector3 from = sweep.pose.getOrigin();
            auto hit = sweep.Travel(move);
            if (!hit) break;
            const Vector3 remaining = move - FromBt(sweep.pose.getOrigin() - from);
            const Vector3 plane = sweep.SlidePlane(*hit);
            move = remaining - plane * Vector3::Dot(remaining, plane);
        }
        auto ground = sweep.Travel(Vector3::down() * (lift + (motion.y < 0.0f ? -motion.y : 0.0f)));
        return lift <= 0.0f || !ground || sweep.MayStandOn(*ground, feet + lift + skinWidth_);
    };
    // Steps are climbed from the ground only; a step that turns out too high
    // or too steep is walked at as a wall instead.
    const bool stepping = isGrounded() && stepOffset_ > 0.0f && across.sqrMagnitude() > kLeast * kLeast;
    if (!stepping || !attempt(stepOffset_)) attempt(0.0f);

    collisionFlags_ = sweep.flags;
    Transform& t = *transform();
    const Vector3 moved = FromBt(sweep.pose.getOrigin() - start);
    t.position(t.position() + moved);
    velocity_ = Time::deltaTime() > 0.0f ? moved / Time::deltaTime() : Vector3::zero();

    const Ref<CharacterController> me(this);
    const float length = motion.magnitude();
    for (const Contact& contact : sweep.contacts) {
        const ControllerColliderHit hit{me, contact.collider, contact.point, contact.normal, motion.normalized(), length};
        if (!me || !hit.collider) break;
        internal::SendToHandlers<IControllerColliderHitHandler>(
            gameObject(), [&](IControllerColliderHitHandler& h) { h.OnControllerColliderHit(hit); });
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
