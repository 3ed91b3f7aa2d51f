/*
 * Keeps a collider's Box2D fixtures in line with its component state and transform. SyncLifeState
 * adds the collider to the world or removes it; Attach then picks the body and builds fixtures
 * from BuildShapes, SyncShapes rebuilds them when the shapes change, and Detach undoes Attach. The
 * pieces are measured in the body's frame, so moving a rigidbody does not rebuild them. A body
 * taken from a Rigidbody2D is borrowed, while a static one is created and destroyed here.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/World2D.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>

namespace engine {

using internal::Shape2D;
using internal::ShapeFrame;
using internal::ToB2;
using internal::World2D;

namespace {

// The default physics material of engines of this kind: friction 0.4, no bounce.
constexpr float kFriction = 0.4f;

} // namespace

Collider2D::~Collider2D() {
    // Uses Find with a null check, so a collider may outlive the world.
    if (registered_)
        if (World2D* world = World2D::Find()) world->Remove(this, false);
}

void Collider2D::isTrigger(bool value) {
    isTrigger_ = value;
    for (b2Fixture* f : fixtures_) f->SetSensor(value);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

// Builds the shapes afresh in world space, so it also works for a collider outside the simulation.
Bounds Collider2D::bounds() const {
    const Transform* t = transform();
    const Vector3 p = t->position();
    std::vector<Shape2D> shapes;
    BuildShapes({p, internal::AngleZ(t->rotation()), t->lossyScale()}, shapes);
    Vector2 min;
    Vector2 max;
    if (!internal::ShapeBounds(shapes, min, max)) return Bounds(p, Vector3::zero());
    Bounds b;
    b.SetMinMax({min.x, min.y, p.z}, {max.x, max.y, p.z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!registered_) return false;
    // Pending transform changes have to reach the fixtures before they are tested.
    World2D::Get().SyncTransforms();
    for (b2Fixture* f : fixtures_)
        if (f->GetBody()->IsEnabled() && f->TestPoint(ToB2(point))) return true;
    return false;
}

// Acts only when the wanted state differs from registered_, so repeated calls do not add or remove
// twice.
void Collider2D::SyncLifeState() {
    const bool wanted = IsAlive() && enabled() && gameObject()->activeInHierarchy();
    if (wanted && !registered_) {
        World2D::Get().Add(this);
        MouseOnColliders::Ensure();
    } else if (!wanted && registered_) World2D::Get().Remove(this, true);
}

void Collider2D::DisableForDestroy() {
    if (registered_) World2D::Get().Remove(this, true);
}

void Collider2D::RunDestroyHook() {
    if (World2D* world = World2D::Find()) world->ForgetIgnored(this);
}

ShapeFrame Collider2D::BodyFrame() const {
    Transform* t = transform();
    // The static body carries position and angle, but a Box2D body has no scale, so that goes into
    // the shapes.
    if (!rigidbody_) return {Vector2::zero(), 0.0f, t->lossyScale()};
    // Composed from the local placements up to the body's transform, so that
    // the frame stays exactly the same while the body moves.
    const Transform* bodyTransform = rigidbody_->transform();
    Vector3 p = Vector3::zero();
    Quaternion q = Quaternion::identity();
    // Climbs from the collider to just below the body, applying each level's scale, rotation and
    // position in turn.
    for (const Transform* x = t; x && x != bodyTransform; x = x->parent()) {
        p = x->localPosition() + x->localRotation() * Vector3::Scale(x->localScale(), p);
        q = x->localRotation() * q;
    }
    // The body's scale is applied last: a child at local (2, 0) under a body scaled by 3 sits at
    // (6, 0).
    p = Vector3::Scale(bodyTransform->lossyScale(), p);
    return {p, internal::AngleZ(q), t->lossyScale()};
}

std::vector<Shape2D> Collider2D::BodyShapes() const {
    std::vector<Shape2D> shapes;
    BuildShapes(BodyFrame(), shapes);
    return shapes;
}

void Collider2D::Attach(Rigidbody2D* rigidbody) {
    rigidbody_ = rigidbody;
    attached_ = true;
    if (rigidbody) {
        body_ = rigidbody->body_;
        // Fixtures added or removed change the body's mass, so it is marked for recomputing here,
        // in Detach and in SyncShapes.
        rigidbody->massDirty_ = true;
    } else {
        const Transform* t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t->position());
        def.angle = internal::AngleZ(t->rotation());
        body_ = World2D::Get().world().CreateBody(&def);
        ownBodyPose_.Take(*t);
    }
    layer_ = gameObject()->layer();
    CreateFixtures(BodyShapes());
}

void Collider2D::Detach() {
    // Fixtures go first, while body_ is still valid. Only the collider's own static body is
    // destroyed afterwards.
    DestroyFixtures();
    if (rigidbody_) rigidbody_->massDirty_ = true;
    else if (body_) World2D::Get().world().DestroyBody(body_);
    body_ = nullptr;
    rigidbody_ = nullptr;
    attached_ = false;
}

// Needs an attached collider, as body_ is used unchecked.
void Collider2D::SyncShapes() {
    const Transform* t = transform();
    if (!rigidbody_ && ownBodyPose_.Changed(*t)) {
        WakeTouching();
        body_->SetTransform(ToB2(t->position()), internal::AngleZ(t->rotation()));
        ownBodyPose_.Take(*t);
    }
    std::vector<Shape2D> shapes = BodyShapes();
    if (shapes != shapes_) {
        // Wakes the neighbours before the fixtures go, because destroying a fixture also destroys
        // the contacts that WakeTouching walks.
        WakeTouching();
        DestroyFixtures();
        CreateFixtures(std::move(shapes));
        if (rigidbody_) rigidbody_->massDirty_ = true;
    }
    if (layer_ != gameObject()->layer()) {
        layer_ = gameObject()->layer();
        World2D::Get().Refilter(this);
    }
}

void Collider2D::WakeTouching() {
    body_->SetAwake(true);
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void Collider2D::CreateFixtures(std::vector<Shape2D> shapes) {
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = kFriction;
    def.isSensor = isTrigger_;
    // Leads from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const Shape2D& s : shapes) {
        // Locals are enough here, since CreateFixture clones the shape it is given.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (s.kind) {
        case Shape2D::Kind::Circle:
            circle.m_p = ToB2(s.points[0]);
            circle.m_radius = s.radius;
            def.shape = &circle;
            break;
        case Shape2D::Kind::Polygon: {
            // A polygon piece may have at most b2_maxPolygonVertices points.
            b2Vec2 points[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < s.points.size(); ++i) points[i] = ToB2(s.points[i]);
            polygon.Set(points, static_cast<int32>(s.points.size()));
            // With radius 0 the shape keeps Box2D's own small default radius.
            if (s.radius > 0.0f) polygon.m_radius = s.radius;
            def.shape = &polygon;
            break;
        }
        case Shape2D::Kind::Edge:
            edge.SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
            if (s.radius > 0.0f) edge.m_radius = s.radius;
            def.shape = &edge;
            break;
        }
        fixtures_.push_back(body_->CreateFixture(&def));
    }
    // Kept so that SyncShapes can compare and skip the rebuild when nothing changed.
    shapes_ = std::move(shapes);
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    shapes_.clear();
}

} // namespace engine
