/*
 * Keeps a Box2D body in step with its object's transform and holds the settings that outlive that
 * body. Setters such as drag store their value and also pass it to a live body, so CreateBody can
 * restore it later. Around a step, SyncFromTransform carries transform writes into the body,
 * PrepareStep adjusts its velocity, and FinishStep corrects the result and writes it back. pose_
 * and syncedAngle_ record where both sides last agreed; code that moves one side to match the
 * other must refresh them, or the body's own motion would pass for a teleport.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/internal/World2D.h"

#include <box2d/b2_body.h>

#include <utility>

namespace engine {

using internal::FromB2;
using internal::ToB2;
using internal::World2D;

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    // The world may be gone before this object, so Find is checked for null.
    if (body_)
        if (World2D* world = World2D::Find()) world->Remove(this);
}

void Rigidbody2D::SyncLifeState() {
    // A non-null body_ marks the object as being in the world, so a call that finds nothing
    // changed does nothing.
    const bool wanted = IsAlive() && gameObject()->activeInHierarchy();
    if (wanted && !body_) World2D::Get().Add(this);
    else if (!wanted && body_) World2D::Get().Remove(this);
}

void Rigidbody2D::DisableForDestroy() {
    if (body_) World2D::Get().Remove(this);
}

void Rigidbody2D::CreateBody(b2World& world) {
    const Transform* t = transform();
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = ToB2(t->position());
    def.angle = internal::AngleZ(t->rotation());
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = HasConstraint(RigidbodyConstraints2D::FreezeRotation);
    def.enabled = simulated_;
    body_ = world.CreateBody(&def);
    pose_.Take(*t);
    syncedAngle_ = def.angle;
    // The new body has no fixtures to take a mass from yet, so the mass stays marked as due until
    // ApplyMass runs.
    massDirty_ = true;
}

void Rigidbody2D::DestroyBody() {
    // Needs a live body. The velocities are read before it is destroyed so that CreateBody can
    // give them to the next one; a pending move is dropped.
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    moveTarget_.reset();
}

void Rigidbody2D::bodyType(RigidbodyType2D value) {
    bodyType_ = value;
    if (!body_) return;
    body_->SetType(ToB2(value));
    // SetType makes Box2D recompute the mass from fixture densities, so the chosen mass has to be
    // put back.
    ApplyMass();
}

void Rigidbody2D::simulated(bool value) {
    simulated_ = value;
    if (body_) body_->SetEnabled(value);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::velocity(Vector2 value) {
    velocity_ = value;
    if (body_) body_->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::angularVelocity(float value) {
    angularVelocity_ = value;
    if (body_) body_->SetAngularVelocity(value * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : Vector2(transform()->position());
}

void Rigidbody2D::position(Vector2 value) {
    Transform* t = transform();
    t->position({value.x, value.y, t->position().z});
    if (!body_) return;
    body_->SetTransform(ToB2(value), body_->GetAngle());
    // Records the pose just written, so that SyncFromTransform does not take it for an outside
    // change.
    pose_.Take(*t);
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::rotation(float value) {
    Transform* t = transform();
    t->rotation(Quaternion::Euler(0.0f, 0.0f, value));
    if (!body_) return;
    // Holds the same radians the body gets, so FinishStep rewrites the rotation only if the step
    // turns the body.
    syncedAngle_ = value * Mathf::Deg2Rad;
    body_->SetTransform(body_->GetPosition(), syncedAngle_);
    pose_.Take(*t);
}

void Rigidbody2D::mass(float value) {
    // Box2D replaces a mass of zero or less with 1, so the value is kept just above zero.
    mass_ = Mathf::Max(value, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::gravityScale(float value) {
    gravityScale_ = value;
    if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::drag(float value) {
    drag_ = value;
    if (body_) body_->SetLinearDamping(value);
}

void Rigidbody2D::angularDrag(float value) {
    angularDrag_ = value;
    if (body_) body_->SetAngularDamping(value);
}

void Rigidbody2D::constraints(RigidbodyConstraints2D value) {
    constraints_ = value;
    if (!body_) return;
    body_->SetFixedRotation(HasConstraint(RigidbodyConstraints2D::FreezeRotation));
    // A change of fixed rotation also resets Box2D's mass data.
    ApplyMass();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else body_->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// Only stores the target, so the last call before a step wins. It waits while the body is missing
// or not simulated.
void Rigidbody2D::MovePosition(Vector2 position) { moveTarget_ = position; }

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::SyncFromTransform() {
    const Transform* t = transform();
    if (!pose_.Changed(*t)) return;
    syncedAngle_ = internal::AngleZ(t->rotation());
    body_->SetTransform(ToB2(t->position()), syncedAngle_);
    // SetTransform does not wake a body, and a sleeping one would hang in its new place without
    // falling.
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    pose_.Take(*t);
}

void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the fixture densities, so repeated calls do not build on an earlier
    // override.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Same density everywhere: the inertia scales with the mass.
        data.I *= mass_ / data.mass;
    } else {
        // Without fixture mass there is no shape to derive inertia from; zero inertia means
        // torques do not turn the body.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::PrepareStep(float dt) {
    if (!body_ || !body_->IsEnabled()) return;
    frozenPosition_ = FromB2(body_->GetPosition());
    const b2Vec2 before = body_->GetLinearVelocity();
    b2Vec2 v = before;
    if (moveTarget_) {
        velocityBeforeMove_ = FromB2(v);
        // Picks the velocity that covers the gap in one step: 1 unit in 0.02 s needs 50 units per
        // second. dt must not be zero here. The old velocity is saved for FinishStep to restore.
        v = ToB2((*moveTarget_ - frozenPosition_) / dt);
    }
    // Comes after the move, so a frozen axis wins over a move target; FinishStep keeps the same
    // order.
    if (HasConstraint(RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    // Setting a velocity wakes the body: only a changed one is set, so resting bodies fall asleep.
    if (v != before) body_->SetLinearVelocity(v);
    if (HasConstraint(RigidbodyConstraints2D::FreezeRotation) && body_->GetAngularVelocity() != 0.0f)
        body_->SetAngularVelocity(0.0f);
}

void Rigidbody2D::FinishStep() {
    if (!body_ || !body_->IsEnabled()) return;
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    if (moveTarget_) {
        // Puts the body exactly on the target, wherever contacts left it, and clears the target so
        // it serves one step only.
        p = ToB2(*std::exchange(moveTarget_, std::nullopt));
        v = ToB2(velocityBeforeMove_);
    }
    // Box2D has no per-axis lock: a frozen axis keeps its coordinate and loses its velocity.
    if (HasConstraint(RigidbodyConstraints2D::FreezePositionX)) {
        p.x = frozenPosition_.x;
        v.x = 0.0f;
    }
    if (HasConstraint(RigidbodyConstraints2D::FreezePositionY)) {
        p.y = frozenPosition_.y;
        v.y = 0.0f;
    }
    if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
    if (v != body_->GetLinearVelocity()) body_->SetLinearVelocity(v);

    Transform* t = transform();
    const Vector3 tp = t->position();
    // pose_ still holds the pose from before the step, so a body that did not move leaves its
    // transform unwritten.
    if (p.x != pose_.position.x || p.y != pose_.position.y) t->position({p.x, p.y, tp.z});
    const float angle = body_->GetAngle();
    if (angle != syncedAngle_) {
        // Writing the angle drops any tilt around x and y, which therefore survives only while the
        // body does not turn.
        t->rotation(Quaternion::Euler(0.0f, 0.0f, angle * Mathf::Rad2Deg));
        syncedAngle_ = angle;
    }
    // Taken after both writes; otherwise the next SyncFromTransform would see them as a teleport
    // and wake the body.
    pose_.Take(*t);
}

} // namespace engine
