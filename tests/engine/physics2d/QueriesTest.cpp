/*
 * Checks the 2D point, ray, circle and box queries against hand-placed colliders, with expected
 * results worked out from box faces and shape outlines. Nearly all checks run without a single
 * engine step, so a query has to see transforms, sizes, layers and enabled flags as they were last
 * written. Hits and colliders are reduced to object names, which lets one matcher check both
 * membership and order. A parameterised test runs the same inside, outside and bounds checks over
 * differently shaped colliders, and the last test also drops a body onto an edge.
 */
#include "engine/core/LayerMask.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace physics2d_tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QueriesTest : public Physics2DFixture {};

// Keeps the order of the hits, so an ElementsAre on the result also checks the sorting. A hit must
// carry a collider, since its name is read without a check.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider()->name());
    return out;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const auto* c : colliders) out.push_back(c->name());
    return out;
}

TEST_F(QueriesTest, RaycastAllComesNearestFirstWithinTheDistanceAndMask) {
    // Created out of distance order, so the nearest-first result cannot come from creation order.
    // Above spans y from 2.5 to 3.5, and a ray along y = 0 misses it.
    MakeBox("Far", {8.0f, 0.0f});
    MakeBox("Near", {2.0f, 0.0f});
    MakeBody("Middle", {5.0f, 0.0f}, RigidbodyType2D::Kinematic);
    MakeBox("Above", {5.0f, 3.0f});

    // The direction has length 2 on purpose: distances must still be in world units. Near is a
    // unit box centred at x = 2, so its face is at 2 - 0.5 = 1.5, not at half that value.
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_THAT(Names(hits), ElementsAre("Near", "Middle", "Far"));
    EXPECT_FLOAT_EQ(hits[0].distance(), 1.5f);
    EXPECT_FLOAT_EQ(hits[1].distance(), 4.5f);
    EXPECT_FLOAT_EQ(hits[2].distance(), 7.5f);
    EXPECT_EQ(hits[2].point(), Vector2(7.5f, 0.0f));
    EXPECT_EQ(hits[0].normal(), Vector2(-1.0f, 0.0f));
    EXPECT_EQ(hits[1].rigidbody(), hits[1].collider()->attachedRigidbody());
    // Near was made without a body, so its hit has a collider but a null rigidbody.
    EXPECT_EQ(hits[0].rigidbody(), nullptr);

    // A limit of 5 keeps the faces at 1.5 and 4.5 and drops the one at 7.5.
    EXPECT_THAT(Names(Physics2D::RaycastAll({0.0f, 0.0f}, Vector2::right(), 5.0f)), ElementsAre("Near", "Middle"));
    // The default mask leaves this layer out, so Middle becomes the first hit. Passing AllLayers
    // brings Near back, which shows that the mask hid it and not the layer change itself.
    hits[0].collider()->gameObject()->layer(LayerMask::NameToLayer("Ignore Raycast"));
    const RaycastHit2D first = Physics2D::Raycast({0.0f, 0.0f}, Vector2::right());
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider()->name(), "Middle");
    EXPECT_THAT(Names(Physics2D::RaycastAll({0.0f, 0.0f}, Vector2::right(), 1000.0f, Physics2D::AllLayers)),
                ElementsAre("Near", "Middle", "Far"));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, Vector2::left()));
}

TEST_F(QueriesTest, ARayFromInsideOrOfZeroLengthHitsAtItsOrigin) {
    MakeBox("Dot", {0.0f, 0.0f});
    MakeBox("Beyond", {3.0f, 0.0f});
    // With no direction and no length the ray becomes a point test at its origin, as used for a
    // touch. Dot covers -0.5 to 0.5 on both axes, so (0.2, 0.1) lies inside it.
    const RaycastHit2D touch = Physics2D::Raycast({0.2f, 0.1f}, Vector2::zero(), 0.0f);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch.collider()->name(), "Dot");
    EXPECT_EQ(touch.point(), Vector2(0.2f, 0.1f));

    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0.2f, 0.1f}, Vector2::right());
    ASSERT_THAT(Names(hits), ElementsAre("Dot", "Beyond"));
    // A ray that starts inside a collider has no face to report, so the hit gets distance 0 and a
    // normal opposite to the ray: right gives (-1, 0).
    EXPECT_EQ(hits[0].distance(), 0.0f);
    EXPECT_EQ(hits[0].normal(), Vector2(-1.0f, 0.0f));
}

TEST_F(QueriesTest, OverlapPointFindsTheCollidersAtATouchPointByDepth) {
    GameObject* back = MakeBox("Back", {0.0f, 0.0f}, {4.0f, 4.0f});
    // The second write sets z, which the 2D shapes ignore but which orders the results: the
    // smaller z comes first, so Card at -1 precedes Back at 5 although Back was made earlier. Card
    // is also a trigger, so triggers count in these queries.
    back->transform()->position({0.0f, 0.0f, 5.0f});
    GameObject* card = MakeBox("Card", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    card->transform()->position({1.0f, 1.0f, -1.0f});

    // Card spans 0.5 to 1.5 on both axes and Back spans -2 to 2, so (1.2, 1.2) is in both, (-1,
    // -1) in Back alone and (3, 3) in neither.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({1.2f, 1.2f})), ElementsAre("Card", "Back"));
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.2f})->gameObject(), card);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.0f, -1.0f})->gameObject(), back);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 3.0f}), nullptr);
    // The mask is a bit set: 1 << 3 admits layer 3 alone, and neither object was put there.
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 1.2f}, 1 << 3), nullptr);
    EXPECT_TRUE(card->GetComponent<Collider2D>()->OverlapPoint({1.2f, 1.2f}));

    // A transform written this frame counts at once.
    card->transform()->position({-1.0f, -1.0f, -1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({-1.0f, -1.0f})->gameObject(), card);
    card->GetComponent<Collider2D>()->enabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.0f, -1.0f})->gameObject(), back);
}

TEST_F(QueriesTest, OverlapCircleAndBoxTakeTheCollidersTheyMeet) {
    MakeBox("Left", {-2.0f, 0.0f});
    MakeBox("Right", {2.0f, 0.0f});
    MakeBox("Top", {0.0f, 2.0f})->layer(LayerMask::NameToLayer("Ignore Raycast"));

    // The facing sides of the boxes are 1.5 from the origin, so a radius of 1.6 reaches them and
    // 1.4 does not. Top is just as near but needs the wider mask.
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.6f)), ElementsAre("Left", "Right"));
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.6f, Physics2D::AllLayers)),
                ElementsAre("Left", "Right", "Top"));
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.4f), nullptr);
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {3.4f, 0.5f}, 0.0f)), ElementsAre("Left", "Right"));
    // Unrotated, the box reaches 3.4 / 2 = 1.7 along x and meets the sides at 1.5. Turned by 90
    // degrees it reaches 1.7 along y and 0.25 along x, so it meets Top alone, which the default
    // mask skips.
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {3.4f, 0.5f}, 90.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {3.4f, 0.5f}, 90.0f, Physics2D::IgnoreRaycastLayer)->name(), "Top");
}

// One shape and what it must cover. The points and bounds are relative to the object's position
// but already include the scale, so they are world-sized offsets and not local coordinates.
struct ShapeCase {
    const char* name;
    std::function<Collider2D*(GameObject*)> make;
    Vector3 scale;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
    Vector2 boundsMin;
    Vector2 boundsMax;
};

class Shapes : public QueriesTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, CoverTheirOutlineAtTheirScale) {
    const ShapeCase& c = GetParam();
    GameObject* go = testing_support::MakeObject(c.name);
    // Kept away from the origin so that a shape that ignored its object's position would fail. The
    // scale is set before the collider is added, so the collider has to pick up a scale that is
    // already there.
    go->transform()->position({10.0f, 0.0f, 0.0f});
    go->transform()->localScale(c.scale);
    Collider2D* collider = c.make(go);
    const Vector2 at{10.0f, 0.0f};
    for (Vector2 p : c.inside) EXPECT_EQ(Physics2D::OverlapPoint(at + p), collider) << p.x << "," << p.y;
    for (Vector2 p : c.outside) EXPECT_EQ(Physics2D::OverlapPoint(at + p), nullptr) << p.x << "," << p.y;
    const Bounds b = collider->bounds();
    EXPECT_EQ(Vector2(b.min()), at + c.boundsMin);
    EXPECT_EQ(Vector2(b.max()), at + c.boundsMax);
}

// Spans x from -1 to 1 and y from 0.5 to 1.5, so the object's own position lies outside it. A
// scale of 2 along x widens it to -2 to 2 and leaves y alone.
Collider2D* MakeOffsetBox(GameObject* go) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size({2.0f, 1.0f});
    box->offset({0.0f, 1.0f});
    return box;
}

// Under the scale (2, 1, 1) a circle stays round and follows the larger axis: radius 0.5 * 2 = 1.
// The point (0.75, 0.75) is inside the bounds but about 1.06 from the centre, hence outside.
Collider2D* MakeCircle(GameObject* go) { return go->AddComponent<CircleCollider2D>(); }

Collider2D* MakeCapsule(GameObject* go) {
    // The caps have radius 0.5 and centres at y = 1 and -1. The point (0.45, 1.45) is about 0.64
    // from the upper centre, so it falls outside the rounded corner although the bounds contain
    // it.
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->size({1.0f, 3.0f});
    return capsule;
}

// An L of three unit squares, concave at (0.5, 0.5).
Collider2D* MakeL(GameObject* go) {
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    polygon->points({{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}});
    return polygon;
}

Collider2D* MakeFromSprite(GameObject* go) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    // The expected bounds of 2 by 1 units for 200 by 100 pixels rest on 100 pixels per unit, and
    // the centred pivot splits them evenly about the object.
    auto sprite = Sprite::Create(texture, Rect(0.0f, 0.0f, 200.0f, 100.0f), {0.5f, 0.5f});
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    polygon->SetShapeFromSprite(*sprite);
    return polygon;
}

// The last argument turns each case's name into its test name, so names must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Shapes,
    ::testing::Values(
        ShapeCase{"OffsetBox", MakeOffsetBox, {1, 1, 1}, {{0.9f, 1.4f}, {-0.9f, 0.6f}}, {{0.0f, 0.4f}}, {-1, 0.5f}, {1, 1.5f}},
        ShapeCase{"ScaledBox", MakeOffsetBox, {2, 1, 1}, {{1.9f, 1.4f}}, {{2.1f, 1.0f}}, {-2, 0.5f}, {2, 1.5f}},
        ShapeCase{"Circle", MakeCircle, {2, 1, 1}, {{0.0f, 0.95f}}, {{0.75f, 0.75f}}, {-1, -1}, {1, 1}},
        ShapeCase{"Capsule", MakeCapsule, {1, 1, 1}, {{0.0f, 1.45f}, {0.45f, 0.0f}}, {{0.45f, 1.45f}}, {-0.5f, -1.5f}, {0.5f, 1.5f}},
        ShapeCase{"ConcavePolygon", MakeL, {1, 1, 1}, {{-0.5f, 0.5f}, {0.5f, -0.5f}}, {{0.5f, 0.5f}}, {-1, -1}, {1, 1}},
        ShapeCase{"SpriteRectangle", MakeFromSprite, {1, 1, 1}, {{0.95f, 0.45f}}, {{0.0f, 0.55f}}, {-1, -0.5f}, {1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, ScaleAndSizeChangesResizeTheShapes) {
    auto* box = MakeBox("Giant", {0.0f, 0.0f})->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.0f}), nullptr);
    // The half width follows scale times size: 0.5 excludes x = 0.9, scale 2 makes it 1.0 and
    // includes it, and size 0.5 at scale 2 gives 0.5, which includes 0.45 only.
    box->transform()->localScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.0f}), box);
    box->size({0.5f, 0.5f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.0f}), box);
    // A collapsed box drops out.
    box->transform()->localScale({0.0f, 1.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(QueriesTest, AnEdgeStopsRaysAndBodiesButHoldsNoPoints) {
    GameObject* floor = testing_support::MakeObject("Line");
    floor->AddComponent<EdgeCollider2D>()->points({{-3.0f, 0.0f}, {0.0f, -1.0f}, {3.0f, 0.0f}});
    // The point lies above the bottom of the V and below its ends, where a closed triangle would
    // contain it. An edge is an open chain with no interior.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, -0.5f}), nullptr);
    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 2.0f}, Vector2::down());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point().y, -1.0f, 1e-4f);
    Rigidbody2D* ball = MakeBody("Ball", {0.0f, 2.0f}, RigidbodyType2D::Dynamic, {0.5f, 0.5f});
    Step(100);
    // Resting level, the 0.5 box touches the slopes at x = -0.25 and 0.25, where the line is at
    // about -0.92, so its centre settles near -0.67. Below -1 it would have fallen through.
    EXPECT_GT(ball->position().y, -1.0f);
    EXPECT_LT(ball->position().y, -0.5f);
}

} // namespace
} // namespace physics2d_tests
