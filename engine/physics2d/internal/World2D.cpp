/*
 * Owns the Box2D world and keeps it in step with the scene's colliders and bodies. Simulate syncs
 * transforms, steps Box2D, lets the bodies finish and then has the tracker send messages. During
 * the step Box2D calls back into ShouldCollide, PreSolve and EndContact, which filter pairs,
 * record relative velocities and let contacts pass one-way platforms. The tracker reads those
 * velocities afterwards, so they must last until its update is done. The lists hold plain
 * pointers, so colliders and bodies must be removed before they are freed.
 */
#include "engine/physics2d/internal/World2D.h"

#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PlatformEffector2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Fixtures2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <algorithm>

namespace engine::internal {
namespace {

// The solver's iterations of engines of this kind.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

std::unique_ptr<World2D> instance;

// Smaller id first, so (9, 4) and (4, 9) are the same entry. std::minmax returns references to the
// two temporaries, and the return type copies the values before those end.
std::pair<int32_t, int32_t> PairOf(const Collider2D* a, const Collider2D* b) {
    return std::minmax(a->GetInstanceID(), b->GetInstanceID());
}

// Clamped because the layer is used both as an index into the 32 masks and as a bit shift.
int32_t LayerOf(const Collider2D* c) { return std::clamp(c->gameObject()->layer(), 0, 31); }

// A one-way platform that lets this contact through: the normal from the
// platform to the other collider lies outside the platform's surface arc.
bool PassesOneWay(b2Contact* contact) {
    for (b2Fixture* platform : {contact->GetFixtureA(), contact->GetFixtureB()}) {
        const Collider2D* collider = ColliderOf(platform);
        if (!collider->usedByEffector()) continue;
        const auto* effector = collider->GetComponent<PlatformEffector2D>();
        if (!effector || !effector->isActiveAndEnabled() || !effector->useOneWay()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The manifold's normal points from A to B, so it is negated when the platform is B.
        const Vector2 normal = FromB2(manifold.normal) * (platform == contact->GetFixtureA() ? 1.0f : -1.0f);
        if (!effector->IsSolidFrom(normal)) return true;
    }
    return false;
}

} // namespace

World2D& World2D::Get() {
    if (!instance) instance = std::make_unique<World2D>();
    return *instance;
}

World2D* World2D::Find() { return instance.get(); }

void World2D::Reset() { instance.reset(); }

// gravity_ is declared before world_ and so is already set when it is read here. The full masks
// let each layer collide with all others until told otherwise.
World2D::World2D() : world_(ToB2(gravity_)) {
    layerMasks_.fill(0xFFFFFFFFu);
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
}

World2D::~World2D() {
    // What is still in the simulation loses its Box2D objects with the world.
    world_.SetContactListener(nullptr);
    // world_ is destroyed after this body and frees its bodies and fixtures, so the pointers to
    // them are cleared here first.
    for (Collider2D* c : colliders_) {
        c->registered_ = c->attached_ = false;
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->fixtures_.clear();
        c->shapes_.clear();
    }
    for (Rigidbody2D* b : bodies_) b->body_ = nullptr;
}

void World2D::Add(Collider2D* collider) {
    collider->registered_ = true;
    colliders_.push_back(collider);
}

void World2D::Remove(Collider2D* collider, bool notify) {
    // The collider is off the list, unregistered and detached before Forget runs, so exit handlers
    // already see a world without it.
    std::erase(colliders_, collider);
    collider->registered_ = false;
    if (collider->attached_) collider->Detach();
    tracker_.Forget(collider, notify);
}

void World2D::Add(Rigidbody2D* body) {
    bodies_.push_back(body);
    body->CreateBody(world_);
}

void World2D::Remove(Rigidbody2D* body) {
    // Its colliders find their next body (a parent's, or their own) at the next sync.
    for (Collider2D* c : colliders_)
        if (c->attached_ && c->rigidbody_ == body) c->Detach();
    // Comes after the detaching above, because destroying a Box2D body also destroys the fixtures
    // still on it.
    body->DestroyBody();
    std::erase(bodies_, body);
}

void World2D::SyncTransforms() {
    // Destroyed this frame, torn down at its end: out of the simulation now.
    // Exit handlers may change the lists, so each search starts over.
    auto dead = [](const Object* o) { return !o->IsAlive(); };
    for (auto it = std::find_if(bodies_.begin(), bodies_.end(), dead); it != bodies_.end();
         it = std::find_if(bodies_.begin(), bodies_.end(), dead))
        Remove(*it);
    for (auto it = std::find_if(colliders_.begin(), colliders_.end(), dead); it != colliders_.end();
         it = std::find_if(colliders_.begin(), colliders_.end(), dead))
        Remove(*it, true);

    // Bodies take their transforms before the colliders are attached or updated against them.
    for (Rigidbody2D* b : bodies_) b->SyncFromTransform();
    for (Collider2D* c : colliders_) {
        Rigidbody2D* target = c->GetComponentInParent<Rigidbody2D>();
        // A parent body that has no Box2D body at the moment counts as none, and the collider
        // attaches without one.
        if (target && !target->body_) target = nullptr;
        if (c->attached_ && c->rigidbody_ != target) c->Detach();
        if (c->attached_) c->SyncShapes();
        else c->Attach(target);
    }
    // Comes after the collider loop, so a body marked dirty while its colliders changed gets its
    // mass in the same sync.
    for (Rigidbody2D* b : bodies_)
        if (b->massDirty_) b->ApplyMass();
}

void World2D::Simulate(float dt) {
    SyncTransforms();
    for (Rigidbody2D* b : bodies_) b->PrepareStep(dt);
    // Emptied before the step because PreSolve fills it again during the step. A contact without a
    // PreSolve call, such as one between sleeping bodies, then reads as zero and not as an old
    // value.
    relativeVelocities_.clear();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* b : bodies_) b->FinishStep();
    tracker_.Update(*this);
}

bool World2D::ShouldCollide(const Collider2D* a, const Collider2D* b) const {
    // Colliders that share a rigidbody never touch each other. Two without any rigidbody pass this
    // test, since the null pointers are not compared.
    if (a == b || (a->rigidbody_ && a->rigidbody_ == b->rigidbody_)) return false;
    if (!LayersCollide(LayerOf(a), LayerOf(b))) return false;
    return !IsIgnored(a, b);
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) { return ShouldCollide(ColliderOf(a), ColliderOf(b)); }

void World2D::Refilter(const Collider2D* collider) {
    for (Collider2D* c : colliders_)
        if (!collider || c == collider)
            for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void World2D::gravity(Vector2 value) {
    gravity_ = value;
    world_.SetGravity(ToB2(value));
}

bool World2D::LayersCollide(int32_t a, int32_t b) const {
    // Row a holds one bit per layer: for a = 3 and b = 5, bit 5 of row 3 is tested. Neither
    // argument is checked, so both must be within 0 to 31.
    return (layerMasks_[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

void World2D::LayersCollide(int32_t a, int32_t b, bool collide) {
    // Writes one direction; the two calls below set both, so a lookup gives the same answer in
    // either order.
    auto set = [&](int32_t row, int32_t column) {
        uint32_t& mask = layerMasks_[static_cast<std::size_t>(row)];
        mask = collide ? (mask | (1u << column)) : (mask & ~(1u << column));
    };
    set(a, b);
    set(b, a);
}

void World2D::IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore) {
    if (ignore) ignored_.insert(PairOf(a, b));
    else ignored_.erase(PairOf(a, b));
    Refilter(a);
    Refilter(b);
}

bool World2D::IsIgnored(const Collider2D* a, const Collider2D* b) const { return ignored_.contains(PairOf(a, b)); }

void World2D::ForgetIgnored(const Collider2D* collider) {
    const int32_t id = collider->GetInstanceID();
    // The id can be in either half of a pair, so the whole set is scanned.
    std::erase_if(ignored_, [&](const auto& pair) { return pair.first == id || pair.second == id; });
}

Vector2 World2D::RelativeVelocity(b2Contact* contact) const {
    const auto it = relativeVelocities_.find(contact);
    return it == relativeVelocities_.end() ? Vector2::zero() : FromB2(it->second);
}

void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D calls this before its solver changes the velocities, so this is the speed of approach
    // and not the one after the bounce.
    relativeVelocities_[contact] =
        contact->GetFixtureB()->GetBody()->GetLinearVelocity() - contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    // Once a platform lets a contact through, it stays passable until the
    // shapes part, so a body halfway through is not pushed back out.
    if (passing_.contains(contact) || PassesOneWay(contact)) {
        passing_.insert(contact);
        // Box2D enables a contact again on each update, so this must be repeated on every call,
        // also for contacts already in passing_.
        contact->SetEnabled(false);
    }
}

// Box2D frees contacts and may reuse their addresses, so an entry left behind could make a new
// contact passable or give it an old velocity.
void World2D::EndContact(b2Contact* contact) {
    passing_.erase(contact);
    relativeVelocities_.erase(contact);
}


namespace {

// Initialising this constant is what registers the service; its value is not read. It hooks Reset
// and the fixed step into the engine.
[[maybe_unused]] const bool world2DRegistered = EngineServices::Register(
    {.name = "Physics2D", .order = 120, .reset = &World2D::Reset, .fixedStep = &Physics2D::Simulate});

} // namespace

} // namespace engine::internal
