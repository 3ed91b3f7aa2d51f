/*
 * Asks the physics world questions about space (rays, overlaps, sphere casts, bounds and closest
 * points) and compares the answers with values worked out by hand from the shapes' placement. Most
 * tests place colliders and query them at once without running a frame, so the queries have to see
 * objects as they stand at the time of the call. Layer masks decide which colliders a query may
 * return, and the named layers behind them are checked here too.
 */
#include "tests/engine/physics3d/PhysicsScene.h"

#include "engine/core/LayerMask.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/LayerNames.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace physics_test {
namespace {

using namespace engine;

// A layer number is also a bit position: this one stands for 1 << 8 = 256 in a mask.
constexpr int32_t kCharacterLayer = 8;

// A character: a capsule body 2 high standing on y = 0, on the "Character" layer.
GameObject* MakeCharacter(const std::string& name, Vector3 feet) {
    // Must come before the lookup below, which would give -1 for a name that is not defined. Doing
    // it for each character spares the tests any set-up of their own.
    LayerNames::Define(kCharacterLayer, "Character");
    GameObject* go = GameObject::Create(name);
    // The position is the capsule's centre, half its height above the feet.
    go->transform()->position(feet + Vector3{0.0f, 1.0f, 0.0f});
    go->layer(LayerNames::NameToLayer("Character"));
    // Only the radius is set; the height of 2 and the upright axis are the collider's defaults.
    go->AddComponent<CapsuleCollider>()->radius(0.4f);
    return go;
}

TEST_F(PhysicsTest, RaycastAllThroughTwoCharactersReturnsTheNearerFirst) {
    MakeFloor();
    // Far is made before Near, so the order checked below comes from distance and not from the
    // order of creation.
    GameObject* far = MakeCharacter("Far", {0.0f, 0.0f, 6.0f});
    GameObject* near = MakeCharacter("Near", {0.0f, 0.0f, 3.0f});
    const Ray ray({0.0f, 1.0f, -5.0f}, Vector3::forward());

    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, 1000.0f, LayerNames::GetMask({"Character"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider()->gameObject(), near);
    EXPECT_EQ(hits[1].collider()->gameObject(), far);
    // The ray starts at z = -5 and the near capsule's axis is at z = 3, which is 8 away; less the
    // radius of 0.4 this gives 7.6 and a hit at z = 2.6. The shorter ray of 7.5 further down
    // therefore just misses.
    EXPECT_NEAR(hits[0].distance(), 8.0f - 0.4f, 1e-3f);
    EXPECT_LT(Vector3::Distance(hits[0].point(), {0.0f, 1.0f, 2.6f}), 1e-3f);
    EXPECT_GT(Vector3::Dot(hits[0].normal(), Vector3::back()), 0.999f);
    EXPECT_EQ(hits[0].transform(), near->transform());
    // MakeCharacter adds no Rigidbody, so the hit has none to report and its transform is the
    // collider's own.
    EXPECT_EQ(hits[0].rigidbody(), nullptr);

    auto nearest = Physics::Raycast(ray, 1000.0f, LayerNames::GetMask({"Character"}));
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider()->gameObject(), near);
    // Out of reach, or masked out.
    EXPECT_FALSE(Physics::Raycast(ray, 7.5f, LayerNames::GetMask({"Character"})));
    EXPECT_FALSE(Physics::Raycast(ray, 1000.0f, LayerMask::GetMask({"UI"})));
    // The floor lies below the ray: a ray down from a character's head meets it.
    auto down = Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::down(), 1000.0f, LayerMask::GetMask({"Default"}));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider()->name(), "Floor");
    EXPECT_NEAR(down->distance(), 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, LayerNamesAddUserLayersBesideTheBuiltInOnes) {
    EXPECT_TRUE(LayerNames::Define(kCharacterLayer, "Character"));
    // Layer 5 already belongs to "UI" and cannot be renamed. Layer 32 is out of range, because a
    // mask has bits 0 to 31 only.
    EXPECT_FALSE(LayerNames::Define(5, "Mine"));
    EXPECT_FALSE(LayerNames::Define(32, "Beyond"));
    EXPECT_EQ(LayerNames::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerNames::NameToLayer("Character"), kCharacterLayer);
    EXPECT_EQ(LayerNames::NameToLayer("Nobody"), -1);
    EXPECT_EQ(LayerNames::LayerToName(kCharacterLayer), "Character");
    // Bits 8 and 5 give 256 + 32 = 288. An unknown name adds nothing; its -1 must not be used as a
    // shift.
    EXPECT_EQ(LayerNames::GetMask({"Character", "UI", "Nobody"}), (1 << kCharacterLayer) | (1 << 5));
}

TEST_F(PhysicsTest, OverlapSphereFindsTheBodiesInRangeOnALayer) {
    MakeFloor();
    // A's surface is 0.6 from the sphere's centre. B's axis is sqrt(1.5² + 1²) = 1.80 away and its
    // surface 1.40, so both are within 2, while Beyond, at 4 - 0.4 = 3.6, is not.
    std::vector<GameObject*> inRange{MakeCharacter("A", {1.0f, 0.0f, 0.0f}), MakeCharacter("B", {-1.5f, 0.0f, 1.0f})};
    MakeCharacter("Beyond", {4.0f, 0.0f, 0.0f});
    GameObject* wrongLayer = MakeBall("Ball", {0.5f, 1.0f, 0.0f}, 0.3f, true);

    const std::vector<Collider*> found = Physics::OverlapSphere({0.0f, 1.0f, 0.0f}, 2.0f,
                                                                LayerNames::GetMask({"Character"}));
    ASSERT_EQ(found.size(), 2u);
    // A comes before B, which is both the order they were made in and the order of distance, so
    // this check does not tell the two apart.
    EXPECT_EQ(found[0]->gameObject(), inRange[0]);
    EXPECT_EQ(found[1]->gameObject(), inRange[1]);
    const auto all = Physics::OverlapSphere({0.0f, 1.0f, 0.0f}, 2.0f);
    // Without a mask the floor is found as well, being 1 below the centre, so the ball is counted
    // by itself. Exactly one also means it is not listed twice.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](Collider* c) { return c->gameObject() == wrongLayer; }), 1);
    EXPECT_TRUE(Physics::CheckSphere({4.0f, 1.0f, 0.0f}, 0.5f));
    // The sphere's lowest point is at y = 4.5, well above the top of Beyond at y = 2.
    EXPECT_FALSE(Physics::CheckSphere({4.0f, 5.0f, 0.0f}, 0.5f));
}

TEST_F(PhysicsTest, OverlapBoxAndSphereCastMeetWhatIsInTheirWay) {
    GameObject* item = MakeBox("Item", {3.0f, 0.5f, 0.0f}, Vector3::one());
    MakeBox("Other", {-3.0f, 0.5f, 0.0f}, Vector3::one());
    // The second argument holds half sizes: the box reaches x = 2 + 0.55 = 2.55 and so just enters
    // the item, whose near face is at 2.5.
    auto found = Physics::OverlapBox({2.0f, 0.5f, 0.0f}, {0.55f, 0.5f, 0.5f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), item);
    // Turned by 45°, a box of half-width 0.4 reaches 0.57 along x.
    EXPECT_EQ(Physics::OverlapBox({1.95f, 0.5f, 0.0f}, {0.4f, 0.4f, 0.4f}, Quaternion::Euler(0, 45, 0)).size(), 1u);
    // Unturned, the same box reaches only 1.95 + 0.4 = 2.35 and stops short of 2.5, while the
    // turned one gets to about 2.516.
    EXPECT_TRUE(Physics::OverlapBox({1.95f, 0.5f, 0.0f}, {0.4f, 0.4f, 0.4f}).empty());

    auto hit = Physics::SphereCast(Ray({0.0f, 0.5f, 0.0f}, Vector3::right()), 0.25f, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->gameObject(), item);
    // The distance is how far the sphere's centre travels, so its radius is taken off; the contact
    // point still lies on the item's face.
    EXPECT_NEAR(hit->distance(), 2.5f - 0.25f, 1e-3f);
    EXPECT_NEAR(hit->point().x, 2.5f, 1e-3f);
    EXPECT_EQ(hit->normal(), Vector3::left());
    // The limit applies to the centre as well: after 2.0 the sphere's front is at 2.25, short of
    // the face at 2.5.
    EXPECT_FALSE(Physics::SphereCast(Ray({0.0f, 0.5f, 0.0f}, Vector3::right()), 0.25f, 2.0f));
}

TEST_F(PhysicsTest, QueriesSeeTriggersByTheirSettingAndTransformsMovedThisFrame) {
    GameObject* zone = MakeBox("Zone", {0.0f, 0.0f, 5.0f}, Vector3::one());
    zone->GetComponent<Collider>()->isTrigger(true);
    const Ray ray(Vector3::zero(), Vector3::forward());
    EXPECT_TRUE(Physics::Raycast(ray));
    EXPECT_FALSE(Physics::Raycast(ray, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    // The setting governs queries that do not say how to treat triggers. An explicit Ignore or
    // Collide wins over it, as the lines on either side show.
    Physics::queriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    EXPECT_TRUE(Physics::Raycast(ray, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    // "Ignore Raycast" is left out of the default mask.
    zone->layer(LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics::Raycast(ray, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    // Back on the default layer, so that the next miss is due to the new position alone.
    zone->layer(0);
    // Moved behind the ray's origin with no frame in between: the query must already use the new
    // place.
    zone->transform()->position({0.0f, 0.0f, -5.0f});
    EXPECT_FALSE(Physics::Raycast(ray, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    zone->GetComponent<Collider>()->enabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, -5.0f}, 1.0f).empty());
}

struct Shape {
    const char* name;
    // Adds the collider, with the settings this case needs, to an object that is already placed
    // and scaled.
    std::function<Collider*(GameObject*)> add;
    Bounds bounds;  // at (1, 2, 3), scaled by (2, 2, 2)
    Vector3 closestToFarRight;  // the point nearest to (10, 2, 3)
};

class ColliderShapeTest : public PhysicsTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(ColliderShapeTest, BoundsAndClosestPointFollowCentreSizeAndScale) {
    GameObject* go = GameObject::Create(GetParam().name);
    go->transform()->position({1.0f, 2.0f, 3.0f});
    go->transform()->localScale({2.0f, 2.0f, 2.0f});
    Collider* collider = GetParam().add(go);
    EXPECT_EQ(collider->bounds(), GetParam().bounds);
    EXPECT_EQ(collider->ClosestPoint({10.0f, 2.0f, 3.0f}), GetParam().closestToFarRight);
    // The centre of the bounds lies inside each of the four shapes, even the pyramid, and a point
    // inside is its own closest point.
    const Vector3 inside = GetParam().bounds.center();
    EXPECT_EQ(collider->ClosestPoint(inside), inside);
    collider->enabled(false);
    // A disabled collider reports empty bounds instead of its last ones.
    EXPECT_EQ(collider->bounds(), Bounds());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ColliderShapeTest,
    ::testing::Values(
        Shape{"Box",
              [](GameObject* go) -> Collider* {
                  auto* c = go->AddComponent<BoxCollider>();
                  c->size({1.0f, 2.0f, 0.5f});
                  // The centre is in local units and scales with the object: 0.5 × 2 moves the box
                  // by 1 to x = 2. With a scaled width of 2 it ends at x = 3, where the closest
                  // point lies.
                  c->center({0.5f, 0.0f, 0.0f});
                  return c;
              },
              Bounds({2.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 1.0f}), {3.0f, 2.0f, 3.0f}},
        Shape{"Sphere", [](GameObject* go) -> Collider* { return go->AddComponent<SphereCollider>(); },
              Bounds({1.0f, 2.0f, 3.0f}, {2.0f, 2.0f, 2.0f}), {2.0f, 2.0f, 3.0f}},
        Shape{"Capsule",
              [](GameObject* go) -> Collider* {
                  auto* c = go->AddComponent<CapsuleCollider>();
                  // Direction 0 lays the capsule along x. The default height 2 becomes 4 and the
                  // diameter 0.5 becomes 1, so it spans x = -1 to 3.
                  c->direction(0);
                  c->radius(0.25f);
                  return c;
              },
              Bounds({1.0f, 2.0f, 3.0f}, {4.0f, 1.0f, 1.0f}), {3.0f, 2.0f, 3.0f}},
        Shape{"Mesh",
              [](GameObject* go) -> Collider* {
                  auto* c = go->AddComponent<MeshCollider>();
                  // A pyramid on a unit square.
                  c->points({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5f, 1, 0.5f}});
                  return c;
              },
              Bounds({2.0f, 3.0f, 4.0f}, {2.0f, 2.0f, 2.0f}), {3.0f, 2.0f, 3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace physics_test
