/*
 * Answers ray, sweep and overlap queries against the Bullet world and passes settings and steps on
 * to PhysicsWorld. A query first calls Sync, so that Bullet sees the current transforms, then
 * gathers hits through a callback that applies a QueryFilter. Ray and sweep hits are sorted by
 * distance and reduced to one per collider, while overlaps come back in registration order. Most
 * entry points create the world on first use through Get, but Simulate leaves a missing world
 * missing.
 */
#include "engine/physics3d/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/QueryResults.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

using internal::ChildIndex;
using internal::FromBt;
using internal::PhysicsWorld;
using internal::ToBt;
using internal::WorldNormal;

// Rays and sweeps longer than this are cut to it (Bullet works in floats).
constexpr float kLongestQuery = 1.0e5f;

// One raw hit before sorting; fraction is the share of the query's length travelled, from 0 at the
// start to 1 at the end.
struct Found {
    Collider* collider = nullptr;
    float fraction = 0.0f;
    Vector3 point;
    Vector3 normal;
};

// Whether a query with this mask and trigger setting reports the collider.
struct QueryFilter {
    int32_t layerMask;
    bool triggers;

    // The global setting is read once here, so it stays the same for the whole query.
    QueryFilter(int32_t mask, QueryTriggerInteraction interaction)
        : layerMask(mask),
          triggers(interaction == QueryTriggerInteraction::UseGlobal ? PhysicsWorld::Get().queriesHitTriggers
                                                                     : interaction == QueryTriggerInteraction::Collide) {}

    // A collider destroyed this frame stays in the world until the frame ends; queries pass over it.
    bool Accepts(const Collider* c) const {
        // The null test comes first because ColliderOf returns null when it can't match an object
        // or child index. With the mask ~(1 << 2), a collider on layer 2 fails and one on layer 3
        // passes.
        return c && c->IsAlive() && (layerMask & (1 << c->gameObject()->layer())) != 0 && (triggers || !c->isTrigger());
    }
};

// Every hit of a ray, one per collider and child shape.
struct RayHits : btCollisionWorld::RayResultCallback {
    // Holds the filter by reference, so the filter has to outlive the test.
    RayHits(const PhysicsWorld& world, const QueryFilter& filter, const btVector3& from, const btVector3& to)
        : world(world), filter(filter), from(from), to(to) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (filter.Accepts(c)) {
            const btVector3 normal = WorldNormal(*r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
            found.push_back({c, r.m_hitFraction, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(normal)});
        }
        // Returning the unchanged fraction keeps Bullet from shortening the ray to this hit, so
        // colliders farther along are still reported.
        return m_closestHitFraction;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    btVector3 from;
    btVector3 to;
    std::vector<Found> found;
};

// Every hit of a swept convex shape.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    SweepHits(const PhysicsWorld& world, const QueryFilter& filter) : world(world), filter(filter) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = world.ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (filter.Accepts(c)) {
            const btVector3 normal = WorldNormal(*r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
            // Despite its name, m_hitPointLocal holds a world-space point in Bullet's sweep
            // results, so it needs no transform.
            found.push_back({c, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(normal)});
        }
        // Left unchanged as in RayHits, so that the sweep goes on past this hit.
        return m_closestHitFraction;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    std::vector<Found> found;
};

// Colliders touching a query shape.
struct Touching : btCollisionWorld::ContactResultCallback {
    Touching(const PhysicsWorld& world, const QueryFilter& filter, const btCollisionObject& probe)
        : world(world), filter(filter), probe(probe) {}

    // Bullet may pass the probe as either side, so the side that isn't the probe supplies the
    // collider and its child index.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        const bool aIsProbe = a->getCollisionObject() == &probe;
        Collider* c = aIsProbe ? world.ColliderOf(b->getCollisionObject(), indexB)
                               : world.ColliderOf(a->getCollisionObject(), indexA);
        // Contact points can be reported with a small gap between the shapes; up to 1e-4 still
        // counts as touching. One collider can give several points, so it is added once.
        if (point.getDistance() <= 1e-4f && filter.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0.0f;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    const btCollisionObject& probe;
    std::vector<Collider*> found;
};

// Sorting before removing duplicates makes the first hit kept for a collider its nearest. With
// length 10 and fractions 0.6 for A, 0.5 for B and 0.2 for A, the result is A at distance 2, then
// B at 5.
std::vector<RaycastHit> SortedHits(std::vector<Found> found, float length) {
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    for (const Found& f : found) {
        // A collider made of several hits (a body's parts) reports its nearest.
        if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider() == f.collider; }))
            continue;
        hits.emplace_back(f.collider, f.point, f.normal, f.fraction * length);
    }
    return hits;
}

// Runs one contact test with a temporary object that is never added to the world, so shape and
// probe need to live no longer than this call.
std::vector<Collider*> Overlapping(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) {
    auto& world = PhysicsWorld::Get();
    world.Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    Touching touching(world, filter, probe);
    world.dynamics().contactTest(&probe, touching);
    std::vector<Collider*> found = std::move(touching.found);
    // Bullet's order of contacts depends on its broadphase; sorting by registration gives callers
    // a stable order.
    std::stable_sort(found.begin(), found.end(),
                     [&](Collider* a, Collider* b) { return world.RegistrationOrder(*a) < world.RegistrationOrder(*b); });
    return found;
}

} // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::gravity(Vector3 value) { PhysicsWorld::Get().gravity(value); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::queriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    // Collects and sorts all hits and then takes the first, so filtering and tie order match
    // RaycastAll.
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    // The default maxDistance is infinite, which would put the end point at infinity; the cut
    // makes it 1.0e5 units away.
    const float length = std::min(maxDistance, kLongestQuery);
    // Written as a negated comparison so that a NaN length is turned away along with zero and
    // negative ones. A zero direction has no ray to follow.
    if (!(length > 0.0f) || ray.direction() == Vector3::zero()) return {};
    auto& world = PhysicsWorld::Get();
    // Without this, the ray would meet colliders where they stood at the last step or query.
    world.Sync();
    const QueryFilter filter(layerMask, triggers);
    const btVector3 from = ToBt(ray.origin());
    const btVector3 to = ToBt(ray.GetPoint(length));
    RayHits hits(world, filter, from, to);
    world.dynamics().rayTest(from, to, hits);
    return SortedHits(std::move(hits.found), length);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    const float length = std::min(maxDistance, kLongestQuery);
    if (!(length > 0.0f) || ray.direction() == Vector3::zero()) return std::nullopt;
    auto& world = PhysicsWorld::Get();
    world.Sync();
    const QueryFilter filter(layerMask, triggers);
    // The sweep moves the sphere's centre from the origin to the end point, so the reported
    // distance is the centre's travel, not the distance to the touched point.
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin()));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));
    SweepHits hits(world, filter);
    world.dynamics().convexSweepTest(&sphere, from, to, hits);
    auto sorted = SortedHits(std::move(hits.found), length);
    if (sorted.empty()) return std::nullopt;
    return sorted.front();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    btSphereShape sphere(radius);
    return Overlapping(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), QueryFilter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int32_t layerMask, QueryTriggerInteraction triggers) {
    btBoxShape box(ToBt(halfExtents));
    box.setMargin(0.0f);
    return Overlapping(box, ToBt(center, orientation), QueryFilter(layerMask, triggers));
}

bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask, QueryTriggerInteraction triggers) {
    // Builds the full overlap list before testing it, so it costs as much as OverlapSphere.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    // A null on either side changes nothing.
    if (a && b) PhysicsWorld::Get().SetIgnored(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) { return a && b && PhysicsWorld::Get().IsIgnored(*a, *b); }

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    // The world stores which layers may collide, hence the negation here and in the getter.
    PhysicsWorld::Get().SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    // LayersCollide answers true for a layer outside 0 to 31, so such a pair is reported as not
    // ignored.
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics::Simulate(float step) {
    // Nothing to simulate before anything entered the world.
    if (auto* world = PhysicsWorld::Existing(); world && step > 0.0f) world->Step(step);
}

void Physics::Reset() { PhysicsWorld::Reset(); }

} // namespace engine
