/*
 * Checks when 2D trigger and collision messages are raised and which objects receive them, and
 * what filters a contact: ignored pairs, the layer matrix and one-way platforms. The tests attach
 * a log to the objects of interest, step the engine and compare the recorded strings, so counts
 * and order matter as much as presence. Entering a trigger takes a step, while disabling,
 * deactivating or immediately destroying a collider raises the exit inside that call. Resting
 * heights are worked out from box sizes and compared with a small tolerance.
 */
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PlatformEffector2D.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace physics2d_tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class TriggersTest : public Physics2DFixture {};

// Moves its object towards a target every frame, as a tween does.
class MoveTowards : public MonoBehaviour {
public:
    Vector3 target;
    float speed = 5.0f;

protected:
    void Update() override {
        // Advances by speed * 0.02, a fixed amount per frame: 5 * 0.02 = 0.1 units. It writes the
        // transform and not a body, so the same component works on objects with and without one,
        // and it stops exactly at the target.
        transform()->position(Vector3::MoveTowards(transform()->position(), target, speed * 0.02f));
    }
};

// The parameter decides whether the card gets a kinematic body; the expected messages are the same
// either way.
class CardOverZone : public TriggersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CardOverZone, RaisesEnterAndExitOnceEach) {
    GameObject* zone = MakeBox("Zone", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    ContactLog* zoneLog = Log(zone);
    GameObject* card = MakeBox("Card", {-3.0f, 0.0f}, {0.5f, 0.5f});
    if (GetParam()) card->AddComponent<Rigidbody2D>()->bodyType(RigidbodyType2D::Kinematic);
    ContactLog* cardLog = Log(card);
    card->AddComponent<MoveTowards>()->target = {3.0f, 0.0f, 0.0f};

    // The way from -3 to 3 takes 6 / 0.1 = 60 frames, so 80 steps leave time to arrive well
    // outside the zone.
    Step(80);

    EXPECT_THAT(zoneLog->Of("OnTriggerEnter2D"), ElementsAre("Zone.OnTriggerEnter2D(Card)"));
    EXPECT_THAT(zoneLog->Of("OnTriggerExit2D"), ElementsAre("Zone.OnTriggerExit2D(Card)"));
    EXPECT_THAT(cardLog->Of("OnTriggerEnter2D"), ElementsAre("Card.OnTriggerEnter2D(Zone)"));
    EXPECT_THAT(cardLog->Of("OnTriggerExit2D"), ElementsAre("Card.OnTriggerExit2D(Zone)"));
    // The boxes overlap over 1.5 units of the card's way, crossed at 0.1 unit per frame.
    EXPECT_NEAR(static_cast<double>(zoneLog->Of("OnTriggerStay2D").size()), 15.0, 2.0);
    EXPECT_THAT(zoneLog->Of("OnCollision"), IsEmpty());
}

// With a kinematic body, and with no body at all (a collider moved by its transform).
INSTANTIATE_TEST_SUITE_P(Bodies, CardOverZone, ::testing::Bool());

// One way for the card to stop touching the zone without moving. The action may destroy the card
// or its collider, so the test must not use the card after calling it.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject* card)> leave;
};

class LeavingTheZone : public TriggersTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheZone, RaisesTheExitOnce) {
    ContactLog* zoneLog = Log(MakeBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true));
    Rigidbody2D* card = MakeBody("Card", {0.0f, 0.0f}, RigidbodyType2D::Kinematic, {0.5f, 0.5f});
    Step(2);
    ASSERT_THAT(zoneLog->Of("OnTriggerEnter2D"), ElementsAre("Zone.OnTriggerEnter2D(Card)"));

    GetParam().leave(card->gameObject());
    // Checked with no step in between: the exit has to be raised by the leaving call itself. The
    // steps after the clear then show that neither a second exit nor a late stay follows.
    EXPECT_THAT(zoneLog->Of("OnTriggerExit2D"), ElementsAre("Zone.OnTriggerExit2D(Card)"));
    zoneLog->entries.clear();
    Step(3);
    EXPECT_THAT(zoneLog->entries, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingTheZone,
    ::testing::Values(LeaveCase{"DisableCollider", [](GameObject* c) { c->GetComponent<Collider2D>()->enabled(false); }},
                      LeaveCase{"DeactivateObject", [](GameObject* c) { c->SetActive(false); }},
                      LeaveCase{"DestroyObjectImmediately", [](GameObject* c) { Object::DestroyImmediate(c); }},
                      LeaveCase{"DestroyCollider",
                                [](GameObject* c) { Object::DestroyImmediate(c->GetComponent<Collider2D>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggersTest, ADeferredDestroyLeavesBeforeTheNextStep) {
    ContactLog* zoneLog = Log(MakeBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true));
    GameObject* card = MakeBox("Card", {0.0f, 0.0f});
    Step(2);
    zoneLog->entries.clear();
    // Destroy is deferred, so unlike the immediate forms the exit is looked for after stepping.
    // The exact match also rules out a stay message from the dying card before its exit.
    Object::Destroy(card);
    Step(2);
    EXPECT_THAT(zoneLog->entries, ElementsAre("Zone.OnTriggerExit2D(Card)"));
}

TEST_F(TriggersTest, AReenabledColliderEntersAgainAfterTheNextStep) {
    ContactLog* zoneLog = Log(MakeBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true));
    auto* card = MakeBox("Card", {0.0f, 0.0f})->GetComponent<Collider2D>();
    Step();
    // Off and on again without a step between is not a no-op: the exit is raised at once, while
    // the new enter has to wait for the next step to find the overlap.
    card->enabled(false);
    card->enabled(true);
    EXPECT_THAT(zoneLog->entries, ElementsAre("Zone.OnTriggerEnter2D(Card)", "Zone.OnTriggerExit2D(Card)"));
    Step();
    EXPECT_EQ(zoneLog->entries.back(), "Zone.OnTriggerEnter2D(Card)");
}

// Messages for a collider on a child reach the body's object too.
TEST_F(TriggersTest, MessagesReachTheBodysObject) {
    MakeBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    Rigidbody2D* body = MakeBody("Player", {0.0f, 5.0f}, RigidbodyType2D::Kinematic);
    GameObject* feet = MakeBox("Feet", {0.0f, 0.0f}, {0.2f, 0.2f});
    // Passing false keeps the local position, so Feet at local (0, 0) jumps to the body at y = 5,
    // clear of the zone. Moving the body then carries both colliders in together.
    feet->transform()->SetParent(body->transform(), false);
    ContactLog* bodyLog = Log(body);
    ContactLog* feetLog = Log(feet);
    body->transform()->position({0.0f, 0.0f, 0.0f});
    Step();
    // Two entries because the body's object hears of its own box and of the child's box, and the
    // other side is Zone both times. The child hears of its own collider alone.
    EXPECT_THAT(bodyLog->Of("OnTriggerEnter2D"),
                ElementsAre("Player.OnTriggerEnter2D(Zone)", "Player.OnTriggerEnter2D(Zone)"));
    EXPECT_THAT(feetLog->Of("OnTriggerEnter2D"), ElementsAre("Feet.OnTriggerEnter2D(Zone)"));
}

// The parameter says whether the pair is ignored at first; false is the control run in which the
// floor must stop the body.
class IgnoringTheFloor : public TriggersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(IgnoringTheFloor, ForAQuarterSecondLetsTheBodyPass) {
    GameObject* floor = MakeBox("Floor", {0.0f, 0.0f}, {4.0f, 0.2f});
    Rigidbody2D* body = MakeBody("Diver", {0.0f, 1.0f}, RigidbodyType2D::Dynamic, {0.5f, 0.5f});
    ContactLog* log = Log(body);
    body->velocity({0.0f, -8.0f});
    auto* a = body->GetComponent<Collider2D>();
    auto* b = floor->GetComponent<Collider2D>();
    const bool ignore = GetParam();
    Physics2D::IgnoreCollision(a, b, ignore);
    // Asked with the colliders swapped: the setting belongs to the pair, not to an order.
    EXPECT_EQ(Physics2D::GetIgnoreCollision(b, a), ignore);
    // Thirteen steps of 0.02 s are 0.26 s. Starting at 8 units per second downwards, the body
    // covers more than 2 units, from y = 1 to below -1, so it is already under the floor when the
    // pair is allowed to collide again.
    Step(13);
    Physics2D::IgnoreCollision(a, b, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(a, b));
    Step(30);
    if (ignore) {
        EXPECT_LT(body->position().y, -2.0f);
        EXPECT_THAT(log->entries, IsEmpty());
    } else {
        // Floor top at 0.1 plus the body's half height of 0.25 gives the resting height 0.35.
        EXPECT_NEAR(body->position().y, 0.35f, 0.02f);
        EXPECT_THAT(log->Of("OnCollisionEnter2D"), ElementsAre("Diver.OnCollisionEnter2D(Floor)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ignored, IgnoringTheFloor, ::testing::Bool());

TEST_F(TriggersTest, TheLayerCollisionMatrixFiltersContactsAndTriggers) {
    GameObject* ground = MakeBox("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    GameObject* zone = MakeBox("Zone", {0.0f, 2.0f}, {1.0f, 1.0f}, true);
    // Starts at the centre of the zone, so a trigger message would come at once if the layers were
    // not filtered.
    Rigidbody2D* body = MakeBody("Ghost", {0.0f, 2.0f});
    ContactLog* log = Log(body);
    ground->layer(9);
    zone->layer(9);
    body->gameObject()->layer(8);
    Physics2D::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8), since the matrix is symmetric. The mask of layer 8 shows
    // the same setting as a cleared bit 9.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1 << 9), 0);
    Step(60);
    EXPECT_LT(body->position().y, -3.0f);
    EXPECT_THAT(log->entries, IsEmpty());

    Physics2D::SetLayerCollisionMask(8, Physics2D::AllLayers);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 8));
    body->transform()->position({0.0f, 3.0f, 0.0f});
    // Without this the speed gained in the first fall would carry over into the second one.
    body->velocity(Vector2::zero());
    Step(60);
    // Ground top at 0.5 plus half the body's height, 0.5, gives 1.0. The log was empty until now,
    // so its single zone entry comes from this second fall.
    EXPECT_NEAR(body->position().y, 1.0f, 0.02f);
    EXPECT_THAT(log->Of("OnTriggerEnter2D"), ElementsAre("Ghost.OnTriggerEnter2D(Zone)"));
}

TEST_F(TriggersTest, AOneWayPlatformIsPassedFromBelowAndStoodOnFromAbove) {
    GameObject* platform = MakeBox("Platform", {0.0f, 0.0f}, {4.0f, 0.2f});
    // The collider has to opt in before the effector has a say in its contacts.
    platform->GetComponent<Collider2D>()->usedByEffector(true);
    platform->AddComponent<PlatformEffector2D>();
    Rigidbody2D* body = MakeBody("Jumper", {0.0f, -1.5f}, RigidbodyType2D::Dynamic, {0.5f, 0.5f});
    ContactLog* log = Log(body);
    body->velocity({0.0f, 8.0f});

    float highest = body->position().y;
    // Runs until the first collision enter and tracks the peak on the way. A peak above 1.0 shows
    // that the body rose through the platform without a contact; one from below would have ended
    // the run near -0.35.
    ASSERT_TRUE(RunUntil([&] {
        highest = Mathf::Max(highest, body->position().y);
        return !log->Of("OnCollisionEnter2D").empty();
    }, 200));
    EXPECT_GT(highest, 1.0f);
    Step(30);
    EXPECT_NEAR(body->position().y, 0.35f, 0.02f);
    EXPECT_THAT(log->Of("OnCollisionEnter2D"), ElementsAre("Jumper.OnCollisionEnter2D(Platform)"));
    // The normal points from the platform to the body, so straight up means it landed on the top
    // face.
    EXPECT_EQ(log->enterNormal, Vector2(0.0f, 1.0f));

    // Without the effector's say the same platform is solid from below.
    platform->GetComponent<PlatformEffector2D>()->enabled(false);
    body->transform()->position({0.0f, -1.5f, 0.0f});
    body->velocity({0.0f, 8.0f});
    Step(40);
    // The underside is at -0.1, so a blocked body's centre gets no higher than about -0.1 - 0.25 =
    // -0.35. One that passed through would be well above the platform after 40 steps.
    EXPECT_LT(body->position().y, -0.3f);
}

} // namespace
} // namespace physics2d_tests
