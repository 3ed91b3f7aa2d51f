/*
 * Answers ray and overlap queries against the Box2D world and passes gravity, collision filters
 * and stepping on to World2D. Overlap queries go through Query, which syncs transforms, gathers
 * fixtures by bounding box, tests them exactly and sorts their colliders; a ray starts with such a
 * query at its origin and adds a Box2D cast. The single forms run the full query and return the
 * front of its list, so they depend on its order and save no work. Settings live in World2D, not
 * here.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Fixtures2D.h"
#include "engine/physics2d/internal/World2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

namespace engine {

using internal::ColliderOf;
using internal::FromB2;
using internal::ToB2;
using internal::World2D;

namespace {

// Box2D needs a finite segment; hits are measured again near the shape, so
// the length costs no precision.
constexpr float kMaxRayLength = 100000.0f;

bool ValidLayer(int32_t layer) { return layer >= 0 && layer < 32; }

bool OnMask(const Collider2D* c, int32_t layerMask) { return LayerMask{layerMask}.Contains(c->gameObject()->layer()); }

// The colliders, once each, whose fixtures in the box pass the test, by increasing z then creation.
template <typename Test>
std::vector<Collider2D*> Query(const b2AABB& box, int32_t layerMask, Test test) {
    World2D& world = World2D::Get();
    // Must come before QueryAABB, or a transform moved since the last step would be searched for
    // at its old place.
    world.SyncTransforms();
    internal::FixtureList candidates;
    world.world().QueryAABB(&candidates, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* f : candidates.found) {
        Collider2D* c = ColliderOf(f);
        // A collider can own several fixtures. One that fails the test does not rule the collider
        // out, since a later one may pass; once one has passed, the search in found skips the
        // rest.
        if (OnMask(c, layerMask) && std::find(found.begin(), found.end(), c) == found.end() && test(f))
            found.push_back(c);
    }
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->transform()->position().z;
        const float zb = b->transform()->position().z;
        // The instance ID settles equal z values, as std::sort promises no order for elements that
        // compare equal.
        return za != zb ? za < zb : a->GetInstanceID() < b->GetInstanceID();
    });
    return found;
}

std::vector<Collider2D*> OverlapShape(const b2Shape& shape, int32_t layerMask) {
    // The shape already holds world coordinates, so it is tested under the identity transform and
    // each fixture under that of its body.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    return Query(box, layerMask, [&](b2Fixture* f) {
        return b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    });
}

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

// Every fixture along the segment, unclipped.
class RayFixtures final : public b2RayCastCallback {
public:
    std::vector<std::pair<b2Fixture*, float>> found;
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        found.emplace_back(fixture, fraction);
        // Returning 1 keeps the segment at full length, so fixtures behind this one are reported
        // too, in no set order. Returning the fraction would clip the ray here.
        return 1.0f;
    }
};

} // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const {
    if (Rigidbody2D* body = rigidbody()) return body->transform();
    return collider_ ? collider_->transform() : nullptr;
}

Vector2 Physics2D::gravity() { return World2D::Get().gravity(); }
void Physics2D::gravity(Vector2 value) { World2D::Get().gravity(value); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    const Vector2 dir = direction.normalized();
    // An infinite distance becomes 100000, and a hit's fraction is then a share of that: a hit at
    // 50 gives 0.0005.
    const float length = Mathf::Min(distance, kMaxRayLength);
    std::vector<RaycastHit2D> hits;
    // Box2D reports no hit for a ray that starts inside a circle or polygon, so those colliders
    // come from a point query. That call also syncs the transforms, which the direct RayCast below
    // relies on.
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.emplace_back(c, origin, -dir, 0.0f, 0.0f);
    if (length > 0.0f && dir.sqrMagnitude() > 0.0f) {
        RayFixtures along;
        World2D::Get().world().RayCast(&along, ToB2(origin), ToB2(origin + dir * length));
        for (auto [fixture, fraction] : along.found) {
            Collider2D* c = ColliderOf(fixture);
            if (!OnMask(c, layerMask)) continue;
            // Measured again over a segment that ends just past the hit.
            const float reach = fraction * length + 1.0f;
            // With a first fraction of 0.0005 over 100000, reach is 51; the second cast returns
            // about 50/51, and times 51 that gives 50. The extra unit keeps a first estimate that
            // is slightly short from missing the surface.
            b2RayCastInput input{ToB2(origin), ToB2(origin + dir * reach), 1.0f};
            b2RayCastOutput output;
            if (!fixture->RayCast(&output, input, 0)) continue;
            const float d = output.fraction * reach;
            auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider() == c; });
            // Keeps the nearest hit when several fixtures belong to one collider. A hit at
            // distance 0 from the point query stays, as no d is below it.
            if (same != hits.end() && same->distance() <= d) continue;
            const RaycastHit2D hit(c, origin + dir * d, FromB2(output.normal), d, d / length);
            if (same != hits.end()) *same = hit;
            else hits.push_back(hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance() != b.distance() ? a.distance() < b.distance()
                                            : a.collider()->GetInstanceID() < b.collider()->GetInstanceID();
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    const b2Vec2 p = ToB2(point);
    const b2Vec2 margin{b2_epsilon, b2_epsilon};
    return Query({p - margin, p + margin}, layerMask, [&](b2Fixture* f) { return f->TestPoint(p); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int32_t layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int32_t layerMask) {
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    circle.m_radius = radius;
    return OverlapShape(circle, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int32_t layerMask) {
    return First(OverlapBoxAll(point, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int32_t layerMask) {
    b2PolygonShape box;
    // SetAsBox takes half extents and radians: a size of (2, 1) becomes 1 and 0.5.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(point), angle * Mathf::Deg2Rad);
    return OverlapShape(box, layerMask);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (a && b) World2D::Get().IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) {
    return a && b && World2D::Get().IsIgnored(a, b);
}

void Physics2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    World2D& world = World2D::Get();
    world.LayersCollide(layer1, layer2, !ignore);
    world.Refilter(nullptr);
}

bool Physics2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    // A layer outside 0 to 31 reads as not ignored.
    return ValidLayer(layer1) && ValidLayer(layer2) && !World2D::Get().LayersCollide(layer1, layer2);
}

int32_t Physics2D::GetLayerCollisionMask(int32_t layer) {
    if (!ValidLayer(layer)) return 0;
    uint32_t mask = 0;
    for (int32_t other = 0; other < 32; ++other)
        if (World2D::Get().LayersCollide(layer, other)) mask |= 1u << other;
    // The mask is built unsigned because layer 31 needs the top bit; with all 32 bits set the cast
    // gives -1, the value of AllLayers.
    return static_cast<int32_t>(mask);
}

void Physics2D::SetLayerCollisionMask(int32_t layer, int32_t layerMask) {
    if (!ValidLayer(layer)) return;
    World2D& world = World2D::Get();
    // Writes all 32 pairs, so layers absent from the mask are switched off: a mask of 5 leaves
    // only layers 0 and 2 colliding with this one. Refilter waits until the whole row is set.
    for (int32_t other = 0; other < 32; ++other)
        world.LayersCollide(layer, other, (static_cast<uint32_t>(layerMask) & (1u << other)) != 0);
    world.Refilter(nullptr);
}

void Physics2D::SyncTransforms() { World2D::Get().SyncTransforms(); }

void Physics2D::Simulate(float step) {
    // Find may return null, and then the step does nothing.
    if (World2D* world = World2D::Find()) world->Simulate(step);
}

void Physics2D::Reset() { World2D::Reset(); }

} // namespace engine
