/*
 * Runs small scenes frame by frame and checks which collision and trigger messages reach the two
 * sides of a contact. Each test builds objects with the PhysicsScene helpers, puts a
 * ContactRecorder on some of them, advances the world and then looks up journal entries by a piece
 * of their text. The journal keeps growing within a test, so a count covers everything since the
 * start or the last Journal::Clear. Where names are not enough, the Collision objects kept by a
 * recorder are read instead.
 */
#include "tests/engine/physics3d/PhysicsScene.h"

#include "engine/physics3d/Physics.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

using namespace engine;
using testing_support::Journal;

struct Drop {
    float height;  // of the ball's centre above the floor's top
    bool fasterThan8;
};

class LandingTest : public PhysicsTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(LandingTest, BallLandsWithOneEnterWhoseNormalPointsUpAndWhoseSpeedIsTheImpacts) {
    GameObject* floor = MakeFloor();
    GameObject* ball = MakeBall("Ball", {0.0f, GetParam().height, 0.0f}, 0.5f, true);
    auto* ballSide = ball->AddComponent<ContactRecorder>();
    auto* floorSide = floor->AddComponent<ContactRecorder>();
    ASSERT_TRUE(RunUntil([&] { return !ballSide->enters.empty(); }, 200));
    // Twenty more frames keep the ball on the floor, so a repeated enter would raise the counts
    // below and the stays have time to arrive.
    Step(20);

    EXPECT_EQ(Seen("Ball.OnCollisionEnter(Floor)").size(), 1u);
    EXPECT_EQ(Seen("Floor.OnCollisionEnter(Ball)").size(), 1u);
    EXPECT_FALSE(Seen("Ball.OnCollisionStay(Floor)").empty());
    const Collision& landing = ballSide->enters.front();
    ASSERT_GE(landing.contactCount(), 1);
    EXPECT_GT(landing.GetContact(0).normal.y, 0.99f);
    EXPECT_NEAR(landing.GetContact(0).point.y, 0.0f, 0.1f);
    EXPECT_EQ(landing.GetContact(0).thisCollider.get(), ball->GetComponent<Collider>());
    EXPECT_EQ(landing.collider(), floor->GetComponent<Collider>());
    EXPECT_EQ(landing.rigidbody(), nullptr);
    EXPECT_FLOAT_EQ(landing.collider()->bounds().max().y, 0.0f);
    EXPECT_GT(landing.impulse().y, 0.0f);
    // The floor's velocity minus the ball's, as it arrived.
    const float impact = std::sqrt(2.0f * 9.81f * (GetParam().height - 0.5f));
    // From height 2 the ball falls 1.5 and arrives at sqrt(19.62 × 1.5) = 5.42; from height 5 it
    // falls 4.5 and arrives at 9.40, so the two drops lie on either side of 8. The value is
    // positive because zero minus a downward velocity points up.
    EXPECT_NEAR(landing.relativeVelocity().y, impact, 0.3f);
    EXPECT_EQ(landing.relativeVelocity().magnitude() > 8.0f, GetParam().fasterThan8);

    // The floor is told of the same contact from its own side: normal and relative velocity are
    // mirrored, and the other body is the ball's, whereas the ball was given null because the
    // floor has no Rigidbody.
    const Collision& seenByFloor = floorSide->enters.front();
    EXPECT_LT(seenByFloor.GetContact(0).normal.y, -0.99f);
    EXPECT_EQ(seenByFloor.rigidbody(), ball->GetComponent<Rigidbody>());
    EXPECT_EQ(seenByFloor.relativeVelocity(), -landing.relativeVelocity());
}

INSTANTIATE_TEST_SUITE_P(Heights, LandingTest, ::testing::Values(Drop{2.0f, false}, Drop{5.0f, true}));

TEST_F(PhysicsTest, TransformMovedColliderCrossesATriggerZoneWithOneEnterAndOneExit) {
    GameObject* zone = MakeBox("Zone", Vector3::zero(), {1.0f, 1.0f, 1.0f});
    zone->GetComponent<Collider>()->isTrigger(true);
    zone->AddComponent<ContactRecorder>();
    GameObject* card = MakeBox("Card", {-3.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.1f});
    card->AddComponent<ContactRecorder>();
    for (int i = 0; i < 60; ++i) {
        // The card is moved by its transform alone, and neither object has a Rigidbody.
        // Half-widths of 0.25 and 0.5 make the two overlap while the card's x is between -0.75 and
        // 0.75, so 60 moves of 0.1 from -3 to 3 carry it in and out once.
        card->transform()->Translate(0.1f, 0.0f, 0.0f);
        Step(1);
    }
    // The dot keeps out the card's own entries, which name the zone only as "(Zone)".
    const std::vector<std::string> zoneSaw = Seen("Zone.");
    ASSERT_GE(zoneSaw.size(), 3u);
    EXPECT_EQ(zoneSaw.front(), "Zone.OnTriggerEnter(Card)");
    EXPECT_EQ(zoneSaw.back(), "Zone.OnTriggerExit(Card)");
    EXPECT_EQ(Seen("OnTriggerEnter").size(), 2u);
    EXPECT_EQ(Seen("OnTriggerExit").size(), 2u);
    // Without its first and last entry the zone's list holds only stays, and the card must have
    // heard just as many.
    EXPECT_EQ(Seen("Card.OnTriggerStay(Zone)").size(), zoneSaw.size() - 2);
    EXPECT_TRUE(Seen("OnCollision").empty());
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

class LeavingTest : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingTest, ColliderLeavingTheWorldEndsItsContactsAndTriggers) {
    MakeFloor()->AddComponent<ContactRecorder>();
    GameObject* zone = MakeBox("Zone", {0.0f, 1.0f, 0.0f}, {3.0f, 3.0f, 3.0f});
    zone->GetComponent<Collider>()->isTrigger(true);
    zone->AddComponent<ContactRecorder>();
    // The ball starts out touching the floor's top and inside the zone, which reaches from y =
    // -0.5 to 2.5. The zone overlaps the floor too, so the checks filter on the ball's name.
    GameObject* ball = MakeBall("Ball", {0.0f, 0.5f, 0.0f}, 0.5f, true);
    ball->AddComponent<ContactRecorder>();
    Step(5);
    ASSERT_EQ(Seen("Floor.OnCollisionEnter(Ball)").size(), 1u);
    ASSERT_EQ(Seen("Zone.OnTriggerEnter(Ball)").size(), 1u);
    Journal::Clear();

    auto* collider = ball->GetComponent<Collider>();
    switch (GetParam()) {
    case Leave::DisableCollider: collider->enabled(false); break;
    case Leave::DeactivateObject: ball->SetActive(false); break;
    case Leave::DestroyObject: Object::Destroy(ball); break;
    case Leave::DestroyCollider: Object::Destroy(collider); break;
    }
    Step(1);
    EXPECT_EQ(Seen("Floor.OnCollisionExit(Ball)").size(), 1u);
    EXPECT_EQ(Seen("Zone.OnTriggerExit(Ball)").size(), 1u);
    // The text matches trigger and collision stays alike: the frame that reports the exit must not
    // report a stay as well.
    EXPECT_TRUE(Seen("Stay(Ball)").empty());
    // The ball's own behaviours hear of it while their object is active.
    const bool ballActive = GetParam() == Leave::DisableCollider || GetParam() == Leave::DestroyCollider;
    EXPECT_EQ(Seen("Ball.OnCollisionExit(Floor)").size(), ballActive ? 1u : 0u);
    EXPECT_EQ(Seen("Ball.OnTriggerExit(Zone)").size(), ballActive ? 1u : 0u);

    // Only a disabled collider can be switched on again through this pointer; the destroying cases
    // leave nothing to enable.
    if (GetParam() != Leave::DisableCollider) return;
    Journal::Clear();
    collider->enabled(true);
    Step(1);
    EXPECT_EQ(Seen("Zone.OnTriggerEnter(Ball)").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyObject,
                                           Leave::DestroyCollider));

enum class Ignore { Pair, Layers };

class IgnoreTest : public PhysicsTest, public ::testing::WithParamInterface<Ignore> {};

TEST_P(IgnoreTest, IgnoredPairsPassThroughEachOtherUntilRestored) {
    GameObject* floor = MakeFloor();
    GameObject* ball = MakeBall("Ball", {0.0f, 0.5f, 0.0f}, 0.5f, true);
    ball->layer(9);
    ball->AddComponent<ContactRecorder>();
    Step(5);
    ASSERT_EQ(Seen("Ball.OnCollisionEnter(Floor)").size(), 1u);
    auto* a = ball->GetComponent<Collider>();
    auto* b = floor->GetComponent<Collider>();
    auto ignore = [&](bool on) {
        if (GetParam() == Ignore::Pair) Physics::IgnoreCollision(a, b, on);
        else Physics::IgnoreLayerCollision(9, 0, on);
    };
    ignore(true);
    // The arguments are swapped against the call that set them, so the setting has to hold for the
    // pair in either order.
    EXPECT_TRUE(GetParam() == Ignore::Pair ? Physics::GetIgnoreCollision(b, a) : Physics::GetIgnoreLayerCollision(0, 9));
    Step(1);
    EXPECT_EQ(Seen("Ball.OnCollisionExit(Floor)").size(), 1u);
    // With the frame above this makes 25 frames of 0.02 s, a drop of about 9.81 × 0.02² × 25 × 26
    // / 2 = 1.28. The ball's centre is then near y = -0.78 and its top near -0.28, still inside
    // the floor, which spans -1 to 0. After a much longer fall it would be out below, and
    // restoring the pair would bring no new enter.
    Step(24);
    // Half a second of falling: the ball is partly through the floor.
    const float sunk = ball->transform()->position().y;
    EXPECT_LT(sunk, 0.0f);
    ignore(false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b) || Physics::GetIgnoreLayerCollision(9, 0));
    Step(1);
    // The journal was not cleared, so the landing before the ignore is one of the two.
    EXPECT_EQ(Seen("Ball.OnCollisionEnter(Floor)").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IgnoreTest, ::testing::Values(Ignore::Pair, Ignore::Layers));

TEST_F(PhysicsTest, ChildCollidersMakeTheBodysShapeAndItsObjectHearsOfTheirContacts) {
    MakeFloor();
    GameObject* car = GameObject::Create("Car");
    car->transform()->position({0.0f, 3.0f, 0.0f});
    auto* body = car->AddComponent<Rigidbody>();
    car->AddComponent<ContactRecorder>();
    GameObject* hull = MakeBox("Hull", {0.0f, 3.0f, 0.0f}, {2.0f, 0.5f, 1.0f});
    hull->transform()->SetParent(car->transform());
    GameObject* cabin = MakeBall("Cabin", {0.0f, 3.75f, 0.0f}, 0.5f);
    cabin->transform()->SetParent(car->transform());
    // The parts carry colliders but no Rigidbody of their own, so each must find the one on its
    // parent.
    EXPECT_EQ(hull->GetComponent<Collider>()->attachedRigidbody(), body);
    EXPECT_EQ(cabin->GetComponent<Collider>()->attachedRigidbody(), body);

    ASSERT_TRUE(RunUntil([&] { return body->IsSleeping(); }, 1000));
    // The hull rests on the floor and the cabin rides on it.
    EXPECT_NEAR(car->transform()->position().y, 0.25f, 0.03f);
    // The cabin was placed 0.75 above the car in world space and SetParent kept that offset, so
    // with the car resting at the hull's half-height of 0.25 it ends at 1.0.
    EXPECT_NEAR(cabin->transform()->position().y, 1.0f, 0.03f);
    EXPECT_EQ(Seen("Car.OnCollisionEnter(Floor)").size(), 1u);
    auto hit = Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::down());
    ASSERT_TRUE(hit);
    // The hit names the part that was struck as its collider, but the object that owns the body as
    // its transform.
    EXPECT_EQ(hit->collider(), cabin->GetComponent<Collider>());
    EXPECT_EQ(hit->transform(), car->transform());

    // Without the body the parts stay where they are, on their own.
    Object::DestroyImmediate(body);
    EXPECT_EQ(hull->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    Step(10);
    EXPECT_NEAR(car->transform()->position().y, 0.25f, 0.03f);
}

} // namespace
} // namespace physics_test
