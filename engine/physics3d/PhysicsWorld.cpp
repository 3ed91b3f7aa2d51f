/*
 * Mirrors colliders and rigidbodies into a Bullet world and carries the results back to their
 * transforms. Each registered component has a slot: a collider that joins a body becomes a child
 * of that body's compound shape, and another gets its own static collision object. Changes mostly
 * set dirty flags, which Sync resolves before a step or query: colliders first, then bodies,
 * because collider work can mark a body for rebuilding. Step then applies requested moves and
 * drag, simulates, writes poses back and updates the contacts. User pointers and indices lead from
 * Bullet objects back to slots.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/MouseOnColliders.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine::internal {
namespace {

// The one world, built by the first Get and destroyed by Reset.
std::unique_ptr<PhysicsWorld> current;

// Tags in btCollisionObject::getUserIndex() telling what the user pointer is.
constexpr int kStandaloneTag = 1;
constexpr int kBodyTag = 2;

// Bodies slower than these (m/s, rad/s) for two seconds fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// The comparison is exact because the synced values were read from the transform itself: an
// untouched transform compares equal, and even a tiny write is noticed.
bool SamePlacement(const Transform& t, Vector3 position, Quaternion rotation) {
    const Vector3 p = t.position();
    const Quaternion r = t.rotation();
    return p.x == position.x && p.y == position.y && p.z == position.z && r.x == rotation.x && r.y == rotation.y &&
           r.z == rotation.z && r.w == rotation.w;
}

// Needs a tolerance, unlike SamePlacement, because the poses compared come from products with an
// inverse and carry rounding errors.
bool NearlySame(const btTransform& a, const btTransform& b) {
    constexpr btScalar kTolerance = 1e-5f;
    for (int row = 0; row < 3; ++row)
        if (!(a.getBasis()[row] - b.getBasis()[row]).fuzzyZero()) return false;
    return (a.getOrigin() - b.getOrigin()).length2() <= kTolerance * kTolerance;
}

// Having an owner isn't enough: a collider whose JoinsBody is false keeps its owner but stands
// alone. The body's list of parts decides.
bool InCompound(const ColliderSlot& slot) {
    return slot.owner && std::find(slot.owner->parts.begin(), slot.owner->parts.end(), &slot) != slot.owner->parts.end();
}

} // namespace

// Member order matters: the world is built from the members above it, and reverse destruction
// takes it down before them.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Decides which pairs of collision objects are tested at all: a pair needs a
// dynamic body or a trigger on one side, must not be a body against its own
// triggers, and needs one pair of colliders that the layer matrix and the
// ignored pairs let collide.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}

    // Bullet asks this for whole objects. Two static colliders without triggers are turned away,
    // while two compounds pass as soon as one pair of their parts may collide.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const Side a = SideOf(proxy0);
        const Side b = SideOf(proxy1);
        if (!a.valid || !b.valid) return false;
        if (!a.dynamic && !b.dynamic && !a.trigger && !b.trigger) return false;
        // The null test matters: two colliders without a body both have a null owner and must not
        // count as parts of the same one.
        if (a.owner && a.owner == b.owner) return false;
        for (Collider* ca : a.colliders)
            for (Collider* cb : b.colliders)
                if (world_.MayCollide(*ca, *cb)) return true;
        return false;
    }

private:
    struct Side {
        bool valid = false;
        bool dynamic = false;
        bool trigger = false;
        const BodySlot* owner = nullptr;
        std::vector<Collider*> colliders;
    };

    // Reads the tag before casting the user pointer, since the tag tells which slot type it points
    // to. An object with neither tag stays invalid. A standalone collider is never dynamic, even
    // when it has an owner.
    static Side SideOf(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Side side;
        if (object->getUserIndex() == kStandaloneTag) {
            const auto* slot = static_cast<const ColliderSlot*>(object->getUserPointer());
            side.valid = true;
            side.trigger = slot->collider->isTrigger();
            side.owner = slot->owner;
            side.colliders.push_back(slot->collider);
        } else if (object->getUserIndex() == kBodyTag) {
            const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
            side.valid = true;
            side.dynamic = !body->rigidbody->isKinematic();
            side.owner = body;
            for (const ColliderSlot* part : body->parts) side.colliders.push_back(part->collider);
        }
        return side;
    }

    const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld() : gravity_(0.0f, -9.81f, 0.0f), bullet_(std::make_unique<Bullet>()) {
    dynamics_ = &bullet_->world;
    dynamics_->setGravity(ToBt(gravity_));
    filter_ = std::make_unique<PairFilter>(*this);
    // The pair cache keeps a plain pointer, so filter_ holds the ownership.
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // All bits set lets each layer collide with all 32.
    std::fill(std::begin(layerRows_), std::end(layerRows_), ~0u);
}

// Takes the objects out of Bullet's world before they are freed, and clears slot_ in the
// components, which can outlive the world and would otherwise keep dangling pointers.
PhysicsWorld::~PhysicsWorld() {
    for (auto& slot : colliders_) {
        if (slot->object) dynamics_->removeCollisionObject(slot->object.get());
        slot->collider->slot_ = nullptr;
    }
    for (auto& body : bodies_) {
        if (body->body->isInWorld()) dynamics_->removeRigidBody(body->body.get());
        body->rigidbody->slot_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!current) current = std::make_unique<PhysicsWorld>();
    return *current;
}

PhysicsWorld* PhysicsWorld::Existing() { return current.get(); }

void PhysicsWorld::Reset() { current.reset(); }

// Walks up from the collider's own object and stops at the first Rigidbody, even if that one has
// no slot; a body higher up is then not considered.
BodySlot* PhysicsWorld::OwnerOf(const Collider& collider) {
    for (Transform* t = collider.transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>()) return body->slot_;
    return nullptr;
}

// A second call for the same collider does nothing. Slots are held by unique_ptr, so slot_ and the
// user pointers stay valid when the vector grows.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.slot_) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    slot->order = nextOrder_++;
    slot->layer = collider.gameObject()->layer();
    collider.slot_ = slot.get();
    colliders_.push_back(std::move(slot));
    Assign(*colliders_.back());
    MouseOnColliders::Ensure();
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (!slot || slot->leaving) return;
    // Forgetting the contacts can send exit messages, whose handlers may lead back here; the flag
    // makes that nested call return.
    slot->leaving = true;
    contacts_.Forget(collider);
    Detach(*slot);
    collider.slot_ = nullptr;
    // Found again by pointer, because the list may have changed while the contacts were being
    // forgotten.
    std::erase_if(colliders_, [&](const std::unique_ptr<ColliderSlot>& s) { return s.get() == slot; });
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    // Only marks the shape; ShapeOf rebuilds it at the next use, so several changes in a row cost
    // one rebuild.
    if (ColliderSlot* slot = collider.slot_) slot->shapeDirty = true;
}

// Creates the Bullet body with an empty compound but doesn't put it into Bullet's world;
// RebuildBody does that once the parts are known.
void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.slot_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rigidbody = &rigidbody;
    slot->compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, slot->compound.get());
    slot->body = std::make_unique<btRigidBody>(info);
    slot->body->setUserPointer(slot.get());
    slot->body->setUserIndex(kBodyTag);
    slot->body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    const Transform& t = *rigidbody.transform();
    slot->body->setWorldTransform(ToBt(t.position(), t.rotation()));
    slot->body->setInterpolationWorldTransform(slot->body->getWorldTransform());
    // Restores the velocities that Remove saved, so a body that leaves and returns keeps its
    // motion.
    slot->body->setLinearVelocity(ToBt(rigidbody.velocity_));
    slot->body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
    slot->syncedPosition = t.position();
    slot->syncedRotation = t.rotation();
    rigidbody.slot_ = slot.get();
    bodies_.push_back(std::move(slot));
    // Colliders registered before their body get their owner here.
    for (auto& c : colliders_)
        if (c->collider->transform()->IsChildOf(rigidbody.transform())) Assign(*c);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodySlot* slot = rigidbody.slot_;
    if (!slot) return;
    rigidbody.velocity_ = FromBt(slot->body->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBt(slot->body->getAngularVelocity());
    // Must be cleared before the loop: Assign looks the owner up through slot_, and would
    // otherwise find this body again and leave its colliders tied to a slot about to be freed.
    rigidbody.slot_ = nullptr;
    for (auto& c : colliders_)
        if (c->owner == slot) Assign(*c);
    if (slot->body->isInWorld()) dynamics_->removeRigidBody(slot->body.get());
    std::erase_if(bodies_, [&](const std::unique_ptr<BodySlot>& b) { return b.get() == slot; });
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
    if (BodySlot* slot = rigidbody.slot_) slot->partsDirty = true;
}

// Brings owner and membership in line with the hierarchy, and returns early when nothing changed.
// A collider moved under a body loses its own object and becomes a part; one that stands alone
// gets its object later, in SyncStandalone.
void PhysicsWorld::Assign(ColliderSlot& slot) {
    BodySlot* owner = OwnerOf(*slot.collider);
    const bool joins = owner && slot.collider->JoinsBody();
    if (slot.owner == owner && InCompound(slot) == joins && (joins || slot.object)) return;
    Detach(slot);
    slot.owner = owner;
    if (joins) {
        owner->parts.push_back(&slot);
        owner->partsDirty = true;
    }
}

// Undoes both forms of membership, so afterwards the slot is neither a part nor an object in the
// world. Its shape is kept for reuse.
void PhysicsWorld::Detach(ColliderSlot& slot) {
    if (slot.owner) {
        auto& parts = slot.owner->parts;
        if (auto it = std::find(parts.begin(), parts.end(), &slot); it != parts.end()) {
            parts.erase(it);
            slot.owner->partsDirty = true;
        }
    }
    if (slot.object) {
        dynamics_->removeCollisionObject(slot.object.get());
        slot.object.reset();
    }
    slot.owner = nullptr;
}

// World pose of the shape: the object's pose followed by the offset that the collider's BuildShape
// returned. Scale isn't in it, as it is already built into the shape.
btTransform PhysicsWorld::ShapePose(const Collider& collider, const ColliderSlot& slot) {
    const Transform& t = *collider.transform();
    return ToBt(t.position(), t.rotation()) * slot.localPose;
}

void PhysicsWorld::BuildShape(ColliderSlot& slot) {
    const Vector3 scale = slot.collider->transform()->lossyScale();
    auto shape = slot.collider->BuildShape(scale, slot.localPose);
    // A collision object on its own takes the new shape in place, so that its
    // contacts carry on (a collider keeps its kind of shape).
    if (slot.object) {
        slot.object->setCollisionShape(shape.get());
        slot.object->setWorldTransform(ShapePose(*slot.collider, slot));
        dynamics_->updateSingleAabb(slot.object.get());
    }
    // Assigned after the object has switched to the new shape, because this frees the old one.
    slot.shape = std::move(shape);
    slot.shapeScale = scale;
    slot.shapeDirty = false;
    // The compound refers to its children by plain pointer, so it has to be rebuilt around the new
    // shape.
    if (InCompound(slot)) slot.owner->partsDirty = true;
}

// The collider must be registered, as slot_ is used unchecked. The shape is rebuilt when marked,
// when missing, or when the scale differs, such as after (1, 1, 1) becomes (2, 1, 1).
const btCollisionShape& PhysicsWorld::ShapeOf(const Collider& collider) {
    ColliderSlot& slot = *collider.slot_;
    const Vector3 scale = collider.transform()->lossyScale();
    if (slot.shapeDirty || !slot.shape || scale.x != slot.shapeScale.x || scale.y != slot.shapeScale.y ||
        scale.z != slot.shapeScale.z)
        BuildShape(slot);
    return *slot.shape;
}

// Expects slot.shape to exist, which Sync ensures by calling ShapeOf first. Creates the object on
// first use and afterwards moves it only if the transform was written.
void PhysicsWorld::SyncStandalone(ColliderSlot& slot) {
    const Transform& t = *slot.collider->transform();
    if (!slot.object) {
        slot.object = std::make_unique<btCollisionObject>();
        slot.object->setCollisionShape(slot.shape.get());
        // Static, so that it never wakes the bodies resting on it (as a
        // kinematic object would); it moves only where its transform is written.
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // A trigger still produces contacts to report, but pushes nothing.
        if (slot.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        slot.object->setCollisionFlags(flags);
        slot.object->forceActivationState(DISABLE_DEACTIVATION);
        slot.object->setUserPointer(&slot);
        slot.object->setUserIndex(kStandaloneTag);
        slot.object->setWorldTransform(ShapePose(*slot.collider, slot));
        dynamics_->addCollisionObject(slot.object.get(), btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
    } else if (!SamePlacement(t, slot.syncedPosition, slot.syncedRotation)) {
        slot.object->setWorldTransform(ShapePose(*slot.collider, slot));
        dynamics_->updateSingleAabb(slot.object.get());
    }
    slot.syncedPosition = t.position();
    slot.syncedRotation = t.rotation();
}

void PhysicsWorld::Ready(BodySlot& body) {
    if (body.partsDirty) RebuildBody(body);
}

// Builds a new compound from the current parts and enters the body into the world again with fresh
// mass, flags and settings. Children are added in the order of parts, an index match that SyncBody
// and ColliderOf rely on.
void PhysicsWorld::RebuildBody(BodySlot& slot) {
    // Done first because building a shape can set partsDirty again; the flag is cleared at the
    // end.
    for (ColliderSlot* part : slot.parts) ShapeOf(*part->collider);
    btRigidBody& body = *slot.body;
    Rigidbody& rigidbody = *slot.rigidbody;
    // Taken out while shape and mass change, so that adding it back gives Bullet a new broadphase
    // entry and new pairs.
    if (body.isInWorld()) dynamics_->removeRigidBody(&body);
    const Transform& t = *rigidbody.transform();
    const btTransform toBody = ToBt(t.position(), t.rotation()).inverse();
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(slot.parts.size()));
    for (ColliderSlot* part : slot.parts)
        compound->addChildShape(toBody * ShapePose(*part->collider, *part), part->shape.get());
    body.setCollisionShape(compound.get());
    // The body already points to the new compound, so the old one can be freed here.
    slot.compound = std::move(compound);

    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rigidbody.isKinematic()) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.forceActivationState(ACTIVE_TAG);
    } else {
        const float mass = rigidbody.mass();
        // A solid ball has inertia 0.4 * mass * radius squared, which is 0.1 * mass at radius 0.5;
        // mass 2 gives 0.2 on each axis.
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of radius 0.5 when shapeless
        if (!slot.parts.empty()) slot.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    // These flags were read before setMassProps, which marks a body of zero mass as static;
    // writing them back leaves a kinematic body kinematic, not static.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    rigidbody.PushSettings();
    dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Adding a body gives it the world's gravity unless it opted out.
    if (!rigidbody.useGravity()) body.setGravity(btVector3(0, 0, 0));
    slot.partsDirty = false;
}

// Moves the body to a pose written from outside, then updates parts that shifted within it. The
// compound must match parts, so Sync calls Ready first.
void PhysicsWorld::SyncBody(BodySlot& slot) {
    const Transform& t = *slot.rigidbody->transform();
    btRigidBody& body = *slot.body;
    if (!SamePlacement(t, slot.syncedPosition, slot.syncedRotation)) {
        const btTransform pose = ToBt(t.position(), t.rotation());
        body.setWorldTransform(pose);
        // Setting the interpolation pose too makes this a jump, with no leftover difference
        // between the two poses.
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
        dynamics_->updateSingleAabb(&body);
        slot.syncedPosition = t.position();
        slot.syncedRotation = t.rotation();
    }
    // Parts whose objects moved relative to the body.
    const btTransform toBody = ToBt(t.position(), t.rotation()).inverse();
    bool moved = false;
    for (int i = 0; i < static_cast<int>(slot.parts.size()); ++i) {
        const ColliderSlot& part = *slot.parts[static_cast<std::size_t>(i)];
        // With the body at x 10 and a part at x 12 the local x is 2; moving both by 5 leaves it at
        // 2, so the child isn't touched.
        const btTransform local = toBody * ShapePose(*part.collider, part);
        if (NearlySame(local, slot.compound->getChildTransform(i))) continue;
        // Passing false puts off the bounds update, which is then done once for all moved parts.
        slot.compound->updateChildTransform(i, local, false);
        moved = true;
    }
    if (moved) {
        slot.compound->recalculateLocalAabb();
        dynamics_->updateSingleAabb(&body);
    }
}

void PhysicsWorld::Sync() {
    for (auto& slot : colliders_) {
        // Re-parenting can move a collider into a body or out of one.
        Assign(*slot);
        const int32_t layer = slot->collider->gameObject()->layer();
        if (layer != slot->layer) {
            slot->layer = layer;
            // Bullet keeps the pairs it has already filtered, so a new layer takes effect after a
            // refresh.
            Refresh(*slot->collider);
        }
        ShapeOf(*slot->collider);
        if (!InCompound(*slot)) SyncStandalone(*slot);
    }
    for (auto& body : bodies_) {
        Ready(*body);
        SyncBody(*body);
    }
}

void PhysicsWorld::Step(float dt) {
    Sync();
    for (auto& slot : bodies_) {
        Rigidbody& rigidbody = *slot->rigidbody;
        btRigidBody& body = *slot->body;
        slot->movedByScript = rigidbody.pendingPosition_ || rigidbody.pendingRotation_;
        if (slot->movedByScript) {
            // Starts from the current pose, so a request for just a position keeps the rotation,
            // and the other way round.
            btTransform pose = body.getWorldTransform();
            if (rigidbody.pendingPosition_) pose.setOrigin(ToBt(*rigidbody.pendingPosition_));
            if (rigidbody.pendingRotation_) pose.setRotation(ToBt(*rigidbody.pendingRotation_));
            rigidbody.pendingPosition_.reset();
            rigidbody.pendingRotation_.reset();
            body.setWorldTransform(pose);
            // A kinematic body gets the velocity of the move from its previous pose.
            if (!rigidbody.isKinematic()) body.setInterpolationWorldTransform(pose);
            body.activate(true);
        }
        if (!rigidbody.isKinematic() && body.isActive()) {
            // Dividing can't reverse the motion however large the drag. With drag 2 and dt 0.02, a
            // speed of 10 becomes 10 / 1.04, about 9.62.
            body.setLinearVelocity(body.getLinearVelocity() / (1.0f + dt * rigidbody.drag()));
            body.setAngularVelocity(body.getAngularVelocity() / (1.0f + dt * rigidbody.angularDrag()));
        }
        // Saved before the solver changes it, so contacts can be described with the velocity the
        // body arrived with.
        slot->preStepVelocity = FromBt(body.getLinearVelocity());
    }
    // Zero substeps makes Bullet take exactly one step of length dt, without splitting or
    // interpolating it.
    dynamics_->stepSimulation(dt, 0, dt);
    // Poses are written back before the contacts are updated, so message handlers see the
    // transforms after the step.
    for (auto& slot : bodies_) WriteBack(*slot);
    contacts_.Update(*this);
}

// A kinematic body that wasn't asked to move leaves its transform alone. For the others the synced
// values are read back from the transform, so the next Sync doesn't mistake this write for a
// script's.
void PhysicsWorld::WriteBack(BodySlot& slot) {
    if (slot.rigidbody->isKinematic() && !slot.movedByScript) return;
    Transform& t = *slot.rigidbody->transform();
    const btTransform& pose = slot.body->getWorldTransform();
    t.position(FromBt(pose.getOrigin()));
    t.rotation(FromBt(pose.getRotation()));
    slot.syncedPosition = t.position();
    slot.syncedRotation = t.rotation();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kStandaloneTag) return static_cast<const ColliderSlot*>(object->getUserPointer())->collider;
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto& parts = static_cast<const BodySlot*>(object->getUserPointer())->parts;
    // With a single part the index isn't needed, so any value is accepted. With several, an index
    // outside the list gives null, for example 3 among three parts.
    if (parts.size() == 1) return parts.front()->collider;
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
    return parts[static_cast<std::size_t>(childIndex)]->collider;
}

Vector3 PhysicsWorld::PreStepVelocity(const Collider& collider) const {
    const ColliderSlot* slot = collider.slot_;
    // A collider without a body counts as standing still.
    return slot && slot->owner ? slot->owner->preStepVelocity : Vector3::zero();
}

void PhysicsWorld::gravity(Vector3 value) {
    gravity_ = value;
    dynamics_->setGravity(ToBt(value));
    for (auto& body : bodies_) {
        body->rigidbody->PushSettings();
        // A sleeping body would otherwise stay at rest under the new gravity.
        body->rigidbody->WakeUp();
    }
}

uint64_t PhysicsWorld::RegistrationOrder(const Collider& collider) const {
    // Unregistered colliders sort last.
    return collider.slot_ ? collider.slot_->order : UINT64_MAX;
}

bool PhysicsWorld::MayCollide(const Collider& a, const Collider& b) const {
    return LayersCollide(a.gameObject()->layer(), b.gameObject()->layer()) && !IsIgnored(a, b);
}

// Keeps the matrix symmetric: turning off 8 and 10 clears bit 10 in row 8 and bit 8 in row 10. A
// layer outside 0 to 31 changes nothing.
void PhysicsWorld::SetLayerCollision(int32_t a, int32_t b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    const uint32_t bitA = 1u << a;
    const uint32_t bitB = 1u << b;
    if (collide) {
        layerRows_[a] |= bitB;
        layerRows_[b] |= bitA;
    } else {
        layerRows_[a] &= ~bitB;
        layerRows_[b] &= ~bitA;
    }
    RefreshAll();
}

bool PhysicsWorld::LayersCollide(int32_t a, int32_t b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (layerRows_[a] & (1u << b)) != 0;
}

namespace {
// Puts the smaller id first, so both argument orders give one key: ids 7 and 3 become (3, 7).
std::pair<int32_t, int32_t> PairKey(const Collider& a, const Collider& b) {
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}
} // namespace

// Pairs are stored by instance id, not by slot, so they can be set before a collider is registered
// and remain when it leaves the world.
void PhysicsWorld::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) ignored_.insert(PairKey(a, b));
    else ignored_.erase(PairKey(a, b));
    Refresh(a);
    Refresh(b);
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const { return ignored_.contains(PairKey(a, b)); }

// Makes Bullet drop the object's pairs and ask PairFilter again. For a part of a compound the
// object is the whole body; one without a broadphase handle isn't in the world yet and needs no
// refresh.
void PhysicsWorld::Refresh(const Collider& collider) {
    const ColliderSlot* slot = collider.slot_;
    if (!slot) return;
    btCollisionObject* object = slot->object ? slot->object.get() : nullptr;
    if (!object && InCompound(*slot)) object = slot->owner->body.get();
    if (object && object->getBroadphaseHandle()) dynamics_->refreshBroadphaseProxy(object);
}

void PhysicsWorld::RefreshAll() {
    for (auto& slot : colliders_) Refresh(*slot->collider);
}


namespace {

// Registers during static initialisation, which hooks Reset and the fixed step into the engine
// without a call from elsewhere in this code.
[[maybe_unused]] const bool physicsWorldRegistered = EngineServices::Register(
    {.name = "Physics", .order = 130, .reset = &PhysicsWorld::Reset, .fixedStep = &Physics::Simulate});

} // namespace

} // namespace engine::internal
