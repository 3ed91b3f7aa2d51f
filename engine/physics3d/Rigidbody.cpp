/*
 * Keeps a body's settings in its own fields and passes them to a Bullet body while slot_ is set.
 * Velocity and placement are read from that body when there is one, else from the stored value or
 * the transform. Forces and torques act only on a dynamic body in the world and are dropped
 * otherwise. MovePosition and MoveRotation just leave a target for the next step.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

// Bullet scales motion by these factors, so 0 locks an axis and 1 leaves it free: with
// FreezePositionY alone the position factors are (1, 0, 1).
btVector3 Freedom(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f, HasConstraint(set, z) ? 0.0f : 1.0f};
}

} // namespace

Rigidbody::~Rigidbody() {
    // Existing() rather than Get(), which would build a world just to remove a body from it.
    if (auto* world = internal::PhysicsWorld::Existing()) world->Remove(*this);
}

void Rigidbody::SyncLifeState() {
    // Comparing the wanted state with slot_ makes repeated calls harmless: a body is neither added
    // nor removed twice.
    const bool wanted = IsAlive() && gameObject()->activeInHierarchy();
    if (wanted && !slot_) internal::PhysicsWorld::Get().Add(*this);
    else if (!wanted && slot_) internal::PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::DisableForDestroy() {
    if (slot_) internal::PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::PushSettings() {
    if (!slot_) return;
    btRigidBody& body = *slot_->body;
    // Drag has its own per-step rule, so Bullet's damping stays at zero or it would slow the body
    // a second time.
    body.setDamping(0.0f, 0.0f);
    // Without this flag Bullet hands the world's gravity to the body when it is added or the
    // world's gravity is set, overwriting the zero given below.
    int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!useGravity_) flags |= BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(flags);
    body.setGravity(useGravity_ ? internal::ToBt(internal::PhysicsWorld::Get().gravity()) : btVector3(0, 0, 0));
    using C = RigidbodyConstraints;
    body.setLinearFactor(Freedom(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(Freedom(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

Vector3 Rigidbody::velocity() const { return slot_ ? internal::FromBt(slot_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::velocity(Vector3 value) {
    // The stored copy is what the getter returns while the body is out of the world.
    velocity_ = value;
    if (!slot_) return;
    slot_->body->setLinearVelocity(internal::ToBt(value));
    // Bullet does not move a sleeping body, so a new velocity has to wake it.
    slot_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return slot_ ? internal::FromBt(slot_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::angularVelocity(Vector3 value) {
    angularVelocity_ = value;
    if (!slot_) return;
    slot_->body->setAngularVelocity(internal::ToBt(value));
    slot_->body->activate(true);
}

void Rigidbody::useGravity(bool value) {
    useGravity_ = value;
    PushSettings();
    WakeUp();
}

void Rigidbody::isKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (slot_) internal::PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::mass(float value) {
    // Bullet treats zero mass as static, so zero, negative and NaN values all become 1e-7.
    mass_ = value > 1e-7f ? value : 1e-7f;
    if (slot_) internal::PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::constraints(RigidbodyConstraints value) {
    constraints_ = value;
    PushSettings();
}

Vector3 Rigidbody::position() const {
    return slot_ ? internal::FromBt(slot_->body->getWorldTransform().getOrigin()) : transform()->position();
}

void Rigidbody::position(Vector3 value) {
    // The transform is written first because Sync takes the body's new placement from it.
    transform()->position(value);
    if (slot_) internal::PhysicsWorld::Get().Sync();
}

Quaternion Rigidbody::rotation() const {
    return slot_ ? internal::FromBt(slot_->body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::rotation(Quaternion value) {
    transform()->rotation(value);
    if (slot_) internal::PhysicsWorld::Get().Sync();
}

// The body's position is its centre of mass, so the arm is zero and the force causes no turn.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) { AddForceAtPosition(force, position(), mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
    if (!slot_ || isKinematic_) return;
    // Brings mass and inertia up to date first, since an impulse changes the velocity through them
    // at once.
    internal::PhysicsWorld::Get().Ready(*slot_);
    btRigidBody& body = *slot_->body;
    const btVector3 f = internal::ToBt(force);
    const btVector3 arm = internal::ToBt(at) - body.getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: body.applyForce(f, arm); break;
    // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on mass 4
    // is applied as force 12 and yields 3 again.
    case ForceMode::Acceleration: body.applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: body.applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: body.applyImpulse(f * mass_, arm); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!slot_ || isKinematic_) return;
    internal::PhysicsWorld::Get().Ready(*slot_);
    btRigidBody& body = *slot_->body;
    const btVector3 t = internal::ToBt(torque);
    switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    // Mass-independent modes scale by the inertia, as an angular acceleration would.
    case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::VelocityChange: body.applyTorqueImpulse(body.getInvInertiaTensorWorld().inverse() * t); break;
    }
    body.activate(true);
}

// A second call before the step replaces the first target.
void Rigidbody::MovePosition(Vector3 value) { pendingPosition_ = value; }

void Rigidbody::MoveRotation(Quaternion value) { pendingRotation_ = value; }

// False for a body outside the world.
bool Rigidbody::IsSleeping() const { return slot_ && slot_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    if (slot_ && !isKinematic_) slot_->body->activate(true);
}

} // namespace engine
