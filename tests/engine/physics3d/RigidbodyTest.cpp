/*
 * Checks how rigid bodies move: free fall, forces, drag, constraints, kinematic pushing,
 * teleporting, coming to rest and repeatability. Each test sets up bodies through the PhysicsScene
 * helpers, advances whole frames and compares position or velocity with a value that follows from
 * the step length and the body's settings. A frame lasts 0.02 s, and at the default settings it
 * holds one world step, which is what most expected numbers are built on. Time and gravity
 * settings are global to the engine and not specific to a body.
 */
#include "tests/engine/physics3d/PhysicsScene.h"

#include "engine/core/Time.h"
#include "engine/physics3d/ConstantForce.h"
#include "engine/physics3d/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace physics_test {
namespace {

using namespace engine;

// The faces of a die by the local axis through them.
const std::array<std::pair<Vector3, int>, 6> kFaces{{{Vector3::up(), 1},
                                                     {Vector3::down(), 6},
                                                     {Vector3::right(), 2},
                                                     {Vector3::left(), 5},
                                                     {Vector3::forward(), 3},
                                                     {Vector3::back(), 4}}};

// The face whose local axis is nearest to the direction, and how near (the cosine).
std::pair<int, float> FaceAlong(Vector3 localDirection) {
    // A cosine is never below -1, so starting from -2 makes the first axis replace the placeholder
    // face 0. On a tie the axis listed earlier is kept.
    std::pair<int, float> best{0, -2.0f};
    for (const auto& [axis, face] : kFaces)
        if (const float d = Vector3::Dot(axis, localDirection); d > best.second) best = {face, d};
    return best;
}

struct Throw {
    Vector3 velocity;
    Vector3 spin;
};

class DieTest : public PhysicsTest, public ::testing::WithParamInterface<Throw> {};

TEST_P(DieTest, ThrownDieComesToRestFlatAndShowsTheFaceItsTopHitSays) {
    MakeFloor();
    GameObject* die = MakeBox("Die", {0.0f, 2.0f, 0.0f}, Vector3::one(), true);
    auto* body = die->GetComponent<Rigidbody>();
    body->velocity(GetParam().velocity);
    body->angularVelocity(GetParam().spin);

    ASSERT_TRUE(RunUntil([&] { return body->IsSleeping(); }, 1500));
    Transform& t = *die->transform();
    // A unit cube lying flat has its centre half an edge above the floor; standing on an edge or
    // corner it would be higher.
    EXPECT_NEAR(t.position().y, 0.5f, 0.03f);
    // World up is expressed in the die's own axes. If the die came to rest with its local right
    // side on top, this gives (1, 0, 0) and so face 2 with a cosine of 1.
    const auto [faceUp, flatness] = FaceAlong(t.InverseTransformDirection(Vector3::up()));
    EXPECT_GT(flatness, 0.999f);
    // A ray from above meets the top face: its normal, in the die's own
    // axes, names the same face as the rotation does.
    auto hit = Physics::Raycast(t.position() + Vector3{0.1f, 5.0f, 0.1f}, Vector3::down());
    ASSERT_TRUE(hit);
    // The ray comes down 0.1 off the centre in x and z. The top face reaches at least 0.5 from its
    // centre in every direction, so the ray meets it however the die is turned.
    ASSERT_EQ(hit->collider()->gameObject(), die);
    EXPECT_EQ(FaceAlong(t.InverseTransformDirection(hit->normal())).first, faceUp);
    EXPECT_EQ(hit->rigidbody(), body);

    body->WakeUp();
    // Waking takes effect at once, with no frame in between.
    EXPECT_FALSE(body->IsSleeping());
}

INSTANTIATE_TEST_SUITE_P(Throws, DieTest,
                         ::testing::Values(Throw{{3.0f, 2.0f, 1.0f}, {5.0f, 3.0f, 8.0f}},
                                           Throw{{-2.0f, 4.0f, 0.5f}, {-9.0f, 1.0f, 2.0f}},
                                           Throw{{0.0f, 6.0f, -3.0f}, {0.5f, 12.0f, -6.0f}}));

struct Fall {
    float fixedDeltaTime;
    int frames;  // of 0.02 s
};

class FreeFallTest : public PhysicsTest, public ::testing::WithParamInterface<Fall> {};

// One world step per engine fixed step, of the fixed step's length: the
// semi-implicit steps give v = n·g·dt and y = g·dt²·n(n+1)/2 after n steps.
TEST_P(FreeFallTest, FallsByOneWorldStepPerFixedStep) {
    Time::fixedDeltaTime(GetParam().fixedDeltaTime);
    GameObject* ball = MakeBall("Ball", Vector3::zero(), 0.5f, true);
    Step(GetParam().frames);
    const float dt = GetParam().fixedDeltaTime;
    // The number of world steps is the elapsed time divided by the step length. Ten frames are 0.2
    // s: 20 steps at 0.01 but 5 at 0.04. Rounding removes the small float error of the division.
    const float n = std::round(GetParam().frames * 0.02f / dt);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f * dt * n, 1e-4f);
    // The result depends on the step length, not just on the time: after 0.2 s the ball is at
    // -0.206 with steps of 0.01 and at -0.235 with steps of 0.04, although the velocity is -1.962
    // in both cases.
    EXPECT_NEAR(ball->transform()->position().y, -9.81f * dt * dt * n * (n + 1.0f) / 2.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Steps, FreeFallTest, ::testing::Values(Fall{0.02f, 1}, Fall{0.02f, 25}, Fall{0.01f, 1},
                                                                 Fall{0.01f, 10}, Fall{0.04f, 10}));

TEST_F(PhysicsTest, TimeScaleZeroStopsTheWorldAndOneResumesIt) {
    GameObject* ball = MakeBall("Ball", {0.0f, 3.0f, 0.0f}, 0.5f, true);
    Time::timeScale(0.0f);
    Step(10);
    EXPECT_EQ(ball->transform()->position(), Vector3(0.0f, 3.0f, 0.0f));
    Time::timeScale(1.0f);
    Step(1);
    // A single frame is enough to see the fall, as it lowers the ball by about 0.004. The stopped
    // frames must leave the position exactly as it was.
    EXPECT_LT(ball->transform()->position().y, 3.0f);
}

struct Push {
    ForceMode mode;
    float expectedSpeed;  // of a 2 kg body pushed with 4 N (or its kind) for one 0.02 s step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<Push> {};

TEST_P(ForceModeTest, EachModeChangesTheVelocityByItsRule) {
    GameObject* box = MakeBox("Box", Vector3::zero(), Vector3::one(), true);
    auto* body = box->GetComponent<Rigidbody>();
    body->mass(2.0f);
    body->useGravity(false);
    body->AddForce({4.0f, 0.0f, 0.0f}, GetParam().mode);
    Step(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5f);
    // With gravity off, the push along x is the only thing that acts on the box.
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
    // Forces last one step only.
    Step(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5f);
}

// Force divides by the mass and is spread over the step: 4 / 2 × 0.02 = 0.04. Acceleration skips
// the mass: 4 × 0.02 = 0.08. Impulse skips the time: 4 / 2 = 2. VelocityChange skips both and adds
// 4.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(Push{ForceMode::Force, 0.04f}, Push{ForceMode::Acceleration, 0.08f},
                                           Push{ForceMode::Impulse, 2.0f}, Push{ForceMode::VelocityChange, 4.0f}));

TEST_F(PhysicsTest, ForceAtAnOffsetTurnsTheBodyAndTorqueSpinsIt) {
    GameObject* box = MakeBox("Box", Vector3::zero(), Vector3::one(), true);
    auto* body = box->GetComponent<Rigidbody>();
    body->useGravity(false);
    body->AddForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    Step(1);
    // r × F = (1,0,0) × (0,0,1) points along -y.
    EXPECT_LT(body->angularVelocity().y, -0.1f);
    // Where the impulse is applied does not change the straight motion: 1 on a body of mass 1
    // gives a speed of 1.
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-5f);

    // Clears the spin left by the offset push, so that the next check sees the torque alone.
    body->angularVelocity(Vector3::zero());
    body->AddTorque({0.0f, 0.0f, 2.0f}, ForceMode::VelocityChange);
    Step(1);
    // The spin of 2 is divided by 1 + 0.02 × 0.05 = 1.001, which leaves 1.998. The tolerance is
    // small enough to tell this from an undamped 2.
    EXPECT_NEAR(body->angularVelocity().z, 2.0f / (1.0f + 0.02f * 0.05f), 1e-3f);
}

TEST_F(PhysicsTest, DragSlowsByItsFactorPerStep) {
    GameObject* box = MakeBox("Box", Vector3::zero(), Vector3::one(), true);
    auto* body = box->GetComponent<Rigidbody>();
    body->useGravity(false);
    body->drag(5.0f);
    body->velocity({10.0f, 0.0f, 0.0f});
    Step(1);
    // A step divides the velocity by 1 + step × drag, here 1 + 0.02 × 5 = 1.1, which leaves 9.09.
    EXPECT_NEAR(body->velocity().x, 10.0f / 1.1f, 1e-4f);
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
    GameObject* box = MakeBox("Box", {0.0f, 5.0f, 0.0f}, Vector3::one(), true);
    auto* body = box->GetComponent<Rigidbody>();
    // The flags combine. Gravity stays on and a strong torque is applied, so both the height and
    // the rotation would change without them. Movement along x is left free and covers about 0.2
    // in ten frames.
    body->constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->velocity({1.0f, 0.0f, 0.0f});
    body->AddTorque({0.0f, 50.0f, 0.0f}, ForceMode::Impulse);
    Step(10);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 5.0f);
    EXPECT_GT(box->transform()->position().x, 0.1f);
    EXPECT_EQ(box->transform()->rotation(), Quaternion::identity());
}

TEST_F(PhysicsTest, GravitySwitchesAndSettingsTakeEffect) {
    GameObject* a = MakeBall("A", Vector3::zero(), 0.5f, true);
    GameObject* b = MakeBall("B", {5.0f, 0.0f, 0.0f}, 0.5f, true);
    a->GetComponent<Rigidbody>()->useGravity(false);
    // Replaces the whole vector, including the usual downward pull, so B gains speed along z only:
    // 2 × 0.1 s = 0.2 after five frames.
    Physics::gravity({0.0f, 0.0f, -2.0f});
    Step(5);
    EXPECT_EQ(a->transform()->position(), Vector3::zero());
    EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().z, -2.0f * 0.1f, 1e-5f);
    EXPECT_NEAR(b->transform()->position().y, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, ConstantForceHoldsABodyAgainstGravity) {
    GameObject* box = MakeBox("Box", {0.0f, 3.0f, 0.0f}, Vector3::one(), true);
    box->GetComponent<Rigidbody>()->mass(2.0f);
    // The component pushes in every step, whereas a force given by AddForce lasts for one. It
    // equals the weight of the 2 kg box, so the two cancel out and the box hangs still for the
    // whole second.
    box->AddComponent<ConstantForce>()->force({0.0f, 2.0f * 9.81f, 0.0f});
    Step(50);
    EXPECT_NEAR(box->transform()->position().y, 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByMovePositionPushesADynamicOne) {
    MakeFloor();
    GameObject* pusher = MakeBox("Pusher", {-2.0f, 0.5f, 0.0f}, Vector3::one(), true);
    auto* kinematic = pusher->GetComponent<Rigidbody>();
    kinematic->isKinematic(true);
    GameObject* ball = MakeBall("Ball", {0.0f, 0.5f, 0.0f}, 0.5f, true);
    Step(10);
    EXPECT_EQ(pusher->transform()->position(), Vector3(-2.0f, 0.5f, 0.0f));
    for (int i = 1; i <= 50; ++i) {
        // One target per frame moves the pusher at 0.05 / 0.02 s = 2.5 units per second. Its front
        // face reaches the ball's near side at x = -0.5 when i is 20, and the remaining 30 frames
        // push the ball ahead of it.
        kinematic->MovePosition({-2.0f + 0.05f * i, 0.5f, 0.0f});
        Step(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-5f);
    EXPECT_GT(ball->transform()->position().x, 1.0f);
}

TEST_F(PhysicsTest, WritingTheTransformTeleportsTheBody) {
    MakeFloor();
    GameObject* box = MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3::one(), true);
    Step(20);
    // The box has been resting on the floor until now. The write must move the body as well, or
    // the next step would put the transform back.
    box->transform()->position({5.0f, 3.0f, 0.0f});
    Step(1);
    EXPECT_FLOAT_EQ(box->transform()->position().x, 5.0f);
    EXPECT_LT(box->transform()->position().y, 3.0f);
    // One step of falling from the new place takes off about 0.004, so the box is just below 3 and
    // has not been drawn back to the floor.
    EXPECT_GT(box->transform()->position().y, 2.9f);
    EXPECT_EQ(box->GetComponent<Rigidbody>()->position(), box->transform()->position());
}

TEST_F(PhysicsTest, DeactivatedBodyKeepsItsVelocityAndResumes) {
    GameObject* ball = MakeBall("Ball", Vector3::zero(), 0.5f, true);
    auto* body = ball->GetComponent<Rigidbody>();
    body->useGravity(false);
    body->velocity({1.0f, 0.0f, 0.0f});
    ball->SetActive(false);
    Step(5);
    EXPECT_EQ(ball->transform()->position(), Vector3::zero());
    EXPECT_EQ(body->velocity(), Vector3(1.0f, 0.0f, 0.0f));
    ball->SetActive(true);
    Step(5);
    // Only the five frames after the object came back count: 5 × 0.02 s at speed 1 gives 0.1. The
    // inactive frames are not made up for.
    EXPECT_NEAR(ball->transform()->position().x, 0.1f, 1e-5f);
}

// A fresh engine each run: a die thrown among boxes, a ball rolled at them.
class ScriptedRun : public testing_support::EngineFixture {
public:
    std::vector<Vector3> Play() {
        MakeFloor();
        std::vector<GameObject*> moving;
        // Stacks the unit crates 1.01 apart, so they start with gaps of 0.01 and settle first.
        for (int i = 0; i < 4; ++i) moving.push_back(MakeBox("Crate", {0.0f, 0.5f + i * 1.01f, 2.0f}, Vector3::one(), true));
        GameObject* die = MakeBox("Die", {0.0f, 2.0f, 0.0f}, Vector3::one(), true);
        die->GetComponent<Rigidbody>()->velocity({0.5f, 1.0f, 3.0f});
        die->GetComponent<Rigidbody>()->angularVelocity({4.0f, -2.0f, 7.0f});
        moving.push_back(die);
        GameObject* ball = MakeBall("Ball", {-4.0f, 0.5f, 2.0f}, 0.5f, true);
        ball->GetComponent<Rigidbody>()->AddForce({8.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
        moving.push_back(ball);
        Step(150);
        std::vector<Vector3> placements;
        // Each object contributes two entries, position and then angles, in the order it was added
        // to the list. The die comes after four crates, so its position is entry 8, which the
        // determinism test relies on.
        for (GameObject* go : moving) {
            placements.push_back(go->transform()->position());
            placements.push_back(go->transform()->eulerAngles());
        }
        return placements;
    }

private:
    // GoogleTest leaves TestBody pure virtual, so a fixture that is created by hand has to define
    // it. GoogleTest's own SetUp call is not made for such an object either, so Play depends on
    // what the fixture's constructor prepares.
    void TestBody() override {}
};

TEST(PhysicsDeterminismTest, TheSameScriptedRunGivesIdenticalPlacements) {
    // The temporary is destroyed at the end of the statement, so the first engine is gone before
    // the second one is made.
    const std::vector<Vector3> first = ScriptedRun().Play();
    const std::vector<Vector3> second = ScriptedRun().Play();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first[8], Vector3(0.0f, 2.0f, 0.0f));  // the die did move
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The components are compared one by one with no tolerance: runs that differ only in the
        // last bit of a float already fail.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

} // namespace
} // namespace physics_test
