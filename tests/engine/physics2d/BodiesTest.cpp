/*
 * Checks how 2D bodies move, collide, sleep and follow their transforms by running the simulation
 * for a fixed number of steps and comparing the results with values worked out by hand. Scenes are
 * built with the fixture's helpers, and contact logs record the collision messages that objects
 * receive. Unless a test sets another length, a step lasts 0.02 s, and the expected numbers depend
 * on that. The last test builds its own engine twice to compare two whole runs.
 */
#include "engine/core/Time.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace physics2d_tests {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class BodiesTest : public Physics2DFixture {};

TEST_F(BodiesTest, ABodyDroppedOnABoxLandsWithOneCollisionEnterWhoseNormalPointsUp) {
    GameObject* ground = MakeBox("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    ContactLog* groundLog = Log(ground);
    Rigidbody2D* body = MakeBody("Crate", {0.0f, 3.0f});
    ContactLog* log = Log(body);

    Step(150);

    // The ground's top is at 0.5 and the crate is half a unit from centre to base, so it rests
    // with its centre at 1.0.
    EXPECT_NEAR(body->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(body->transform()->position().y, body->position().y, 1e-6f);
    EXPECT_THAT(log->Of("OnCollisionEnter2D"), ElementsAre("Crate.OnCollisionEnter2D(Ground)"));
    EXPECT_THAT(log->Of("OnCollisionStay2D"), Not(IsEmpty()));
    EXPECT_THAT(log->Of("OnCollisionExit2D"), IsEmpty());
    EXPECT_EQ(log->enterNormal, Vector2(0.0f, 1.0f));
    // The ground's view: the other way round.
    EXPECT_THAT(groundLog->Of("OnCollisionEnter2D"), ElementsAre("Ground.OnCollisionEnter2D(Crate)"));
    EXPECT_EQ(groundLog->enterNormal, Vector2(0.0f, -1.0f));
    // A fall of 2 units: about 6.3 units per second, seen from the crate as the ground rising.
    EXPECT_NEAR(log->enterRelativeVelocity.y, 6.3f, 0.2f);
    EXPECT_NEAR(groundLog->enterRelativeVelocity.y, -6.3f, 0.2f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(BodiesTest, AJumpSetsTheVerticalVelocityAndLandsAgain) {
    MakeBox("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Rigidbody2D* body = MakeBody("Runner", {0.0f, 1.0f});
    ContactLog* log = Log(body);
    // The runner starts in contact with the ground; these steps record that first enter, so the
    // landing after the jump is the second.
    Step(30);
    ASSERT_EQ(log->Of("OnCollisionEnter2D").size(), 1u);

    // Setting a velocity has to wake the body, or the jump would be ignored by a body that had
    // come to rest.
    body->velocity({0.0f, 6.0f});
    EXPECT_FALSE(body->IsSleeping());
    Step();
    // One step of gravity takes 0.196 from the 6 units per second. At about 5.8 the body rises
    // 0.116 in the step, just past the 1.1 checked next.
    EXPECT_NEAR(body->velocity().y, 6.0f - 9.81f * 0.02f, 1e-3f);
    EXPECT_GT(body->position().y, 1.1f);
    // Contacts are found from the positions the step starts with: the exit follows a step later.
    EXPECT_THAT(log->Of("OnCollisionExit2D"), IsEmpty());
    Step();
    EXPECT_THAT(log->Of("OnCollisionExit2D"), ElementsAre("Runner.OnCollisionExit2D(Ground)"));

    float highest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // The condition also samples the height each time it is evaluated, so the peak is known
        // once the second landing ends the run.
        highest = Mathf::Max(highest, body->position().y);
        return log->Of("OnCollisionEnter2D").size() == 2;
    }, 200));
    // v² / 2g above the ground.
    EXPECT_NEAR(highest, 1.0f + 36.0f / (2.0f * 9.81f), 0.1f);
    Step(20);
    EXPECT_NEAR(body->position().y, 1.0f, 0.02f);
}

struct ForceCase {
    ForceMode2D mode;
    float velocityAfterOneStep;
};

class ForceModes : public BodiesTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ActOnTheBodysMassWhateverTheColliderArea) {
    // The collider covers 4 square units while the mass is set to 2. A mass derived from the area
    // would give other velocities.
    Rigidbody2D* body = MakeBody("Puck", {0.0f, 0.0f}, RigidbodyType2D::Dynamic, {2.0f, 2.0f});
    body->gravityScale(0.0f);
    body->mass(2.0f);
    body->AddForce({4.0f, 0.0f}, GetParam().mode);
    Step();
    EXPECT_NEAR(body->velocity().x, GetParam().velocityAfterOneStep, 1e-5f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
}

// An impulse of 4 on mass 2 changes the velocity by 2 at once. A force of 4 acts for one step
// only: 4 / 2 * 0.02 = 0.04.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode2D::Impulse, 2.0f},
                                           ForceCase{ForceMode2D::Force, 4.0f / 2.0f * 0.02f}));

struct ConstraintCase {
    RigidbodyConstraints2D constraints;
    bool xMoves;
    bool yMoves;
    bool turns;
};

class Constraints : public BodiesTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(Constraints, FrozenAxesKeepTheirCoordinate) {
    // Gravity is left on to move y, while the velocities set below move x and the rotation. Each
    // axis therefore changes unless its constraint holds it.
    Rigidbody2D* body = MakeBody("Piece", {0.0f, 0.0f});
    body->constraints(GetParam().constraints);
    body->velocity({3.0f, 0.0f});
    body->angularVelocity(90.0f);
    Step(10);
    // Compared with exactly zero on purpose: a frozen axis may not drift even by a rounding error.
    EXPECT_EQ(body->position().x != 0.0f, GetParam().xMoves);
    EXPECT_EQ(body->position().y != 0.0f, GetParam().yMoves);
    EXPECT_EQ(body->rotation() != 0.0f, GetParam().turns);
    EXPECT_EQ(body->transform()->position().x != 0.0f, GetParam().xMoves);
    if (!GetParam().xMoves) {
        EXPECT_EQ(body->velocity().x, 0.0f);
    }
    if (!GetParam().yMoves) {
        EXPECT_EQ(body->velocity().y, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, Constraints,
    ::testing::Values(ConstraintCase{RigidbodyConstraints2D::None, true, true, true},
                      ConstraintCase{RigidbodyConstraints2D::FreezePositionX, false, true, true},
                      ConstraintCase{RigidbodyConstraints2D::FreezePositionY, true, false, true},
                      ConstraintCase{RigidbodyConstraints2D::FreezeRotation, true, true, false},
                      ConstraintCase{RigidbodyConstraints2D::FreezeAll, false, false, false}));

TEST_F(BodiesTest, TransformWritesAndReparentingMoveTheBody) {
    Rigidbody2D* body = MakeBody("Vehicle", {0.0f, 0.0f});
    body->gravityScale(0.0f);
    body->velocity({1.0f, 0.0f});
    Step();
    body->transform()->position({5.0f, 2.0f, 0.0f});
    Step();
    // The body takes over the position written to its transform and keeps its velocity: 5 plus one
    // step at 1 unit per second is 5.02.
    EXPECT_NEAR(body->position().x, 5.02f, 1e-4f);
    EXPECT_NEAR(body->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);

    // Under a moving trap the body goes where its parent takes it.
    GameObject* trap = testing_support::MakeObject("Trap");
    body->velocity(Vector2::zero());
    // Reparenting keeps the world position, so the trap's move by -3 afterwards is the whole
    // change: 5.02 - 3 = 2.02. Detaching later leaves the body there.
    body->transform()->SetParent(trap->transform());
    trap->transform()->position({-3.0f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(body->position().x, 5.02f - 3.0f, 1e-4f);
    body->transform()->SetParent(nullptr);
    Step();
    EXPECT_NEAR(body->position().x, 5.02f - 3.0f, 1e-4f);
}

TEST_F(BodiesTest, ASleepingBodyWakesWhenTheColliderItRestsOnMoves) {
    GameObject* ground = MakeBox("Ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Rigidbody2D* body = MakeBody("Crate", {0.0f, 1.0f});
    Step(100);
    ASSERT_TRUE(body->IsSleeping());
    // The ground's top drops from 0.5 to -0.5 and nothing touches the crate itself. If it slept
    // on, it would hang at 1.0 instead of coming to rest at 0.
    ground->transform()->position({0.0f, -1.0f, 0.0f});
    Step(50);
    EXPECT_NEAR(body->position().y, 0.0f, 0.02f);
}

TEST_F(BodiesTest, MovePositionReachesTheTargetInOneStepAndPushesOnTheWay) {
    Rigidbody2D* pusher = MakeBody("Pusher", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    Rigidbody2D* ball = MakeBody("Ball", {1.5f, 0.0f});
    ball->gravityScale(0.0f);
    pusher->MovePosition({0.2f, 0.0f});
    Step();
    EXPECT_EQ(pusher->position(), Vector2(0.2f, 0.0f));
    EXPECT_FLOAT_EQ(pusher->transform()->position().x, 0.2f);
    // The move leaves no velocity behind, so the pusher does not slide on after reaching its
    // target.
    EXPECT_EQ(pusher->velocity(), Vector2::zero());
    for (int i = 0; i < 10; ++i) {
        pusher->MovePosition(pusher->position() + Vector2(0.1f, 0.0f));
        Step();
    }
    // At 1.2 the pusher's right side is at 1.7, so a ball half a unit wide to its centre must be
    // near 2.2. The bound of 2.1 allows a little overlap.
    EXPECT_NEAR(pusher->position().x, 1.2f, 1e-5f);
    EXPECT_GT(ball->position().x, 2.1f);
}

TEST_F(BodiesTest, ChildCollidersAndAddedOrRemovedBodiesMoveTogether) {
    GameObject* crate = MakeBox("Crate", {0.0f, 5.0f});
    GameObject* handle = MakeBox("Handle", {0.0f, 0.0f}, {0.5f, 0.5f});
    // Passing false keeps the local values instead of the world position; the handle is then
    // placed 2 units to the side, where only its own collider covers the points queried below.
    handle->transform()->SetParent(crate->transform(), false);
    handle->transform()->localPosition({2.0f, 0.0f, 0.0f});
    Step(10);
    EXPECT_EQ(crate->transform()->position().y, 5.0f);

    auto* body = crate->AddComponent<Rigidbody2D>();
    // A collider on a child belongs to the body above it, even when that body is added after the
    // collider.
    EXPECT_EQ(handle->GetComponent<Collider2D>()->attachedRigidbody(), body);
    Step(10);
    const float fallen = crate->transform()->position().y;
    EXPECT_LT(fallen, 4.9f);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, fallen})->gameObject(), handle);

    // Without its body the pair stays where it is, as static colliders.
    Object::Destroy(body);
    Step(10);
    // Exact equality: the pair may not fall even one step further once the body is destroyed.
    EXPECT_EQ(crate->transform()->position().y, fallen);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, fallen})->gameObject(), handle);
}

TEST_F(BodiesTest, ABodyThatIsNotSimulatedStopsAndLeavesTheQueries) {
    Rigidbody2D* body = MakeBody("Ghost", {0.0f, 0.0f});
    body->simulated(false);
    Step(10);
    EXPECT_EQ(body->position(), Vector2::zero());
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2::zero()), nullptr);
    body->simulated(true);
    // No step lies in between, so switching the simulation back on must return the collider to the
    // queries at once.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2::zero()), body->GetComponent<Collider2D>());
    Step(10);
    EXPECT_LT(body->position().y, 0.0f);
}

TEST_F(BodiesTest, TimeScaleZeroStopsTheSimulationAndTheFixedStepSetsItsLength) {
    Rigidbody2D* body = MakeBody("Stone", {0.0f, 0.0f});
    Time::timeScale(0.0f);
    Step(10);
    EXPECT_EQ(body->velocity(), Vector2::zero());
    Time::timeScale(1.0f);
    Time::fixedDeltaTime(0.05f);
    // The frame is as long as the new fixed step, so exactly one simulation step runs and gravity
    // adds 9.81 * 0.05 = 0.49 downwards.
    Step(1, 0.05f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.05f, 1e-5f);
}

// Positions and rotations of a small pile after a scripted run.
std::vector<float> RunPile() {
    // Each run gets its own engine, so nothing but the script itself can influence the result.
    Engine engine;
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<BoxCollider2D>()->size({20.0f, 1.0f});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = GameObject::Create("Piece");
        // The pieces start 1.1 apart in height, with x going 0, 0.3, 0.6 and round again. They
        // land off centre and tumble, which makes small differences between runs grow.
        go->transform()->position({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.0f});
        if (i % 2) go->AddComponent<CircleCollider2D>();
        else go->AddComponent<BoxCollider2D>();
        bodies.push_back(go->AddComponent<Rigidbody2D>());
    }
    bodies.back()->velocity({-4.0f, 0.0f});
    std::vector<float> out;
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 50) bodies[1]->AddForce({30.0f, 10.0f}, ForceMode2D::Impulse);
        engine.Tick(0.02f);
    }
    // The bodies are read while the engine that runs them still exists; only plain numbers leave
    // the function.
    for (Rigidbody2D* b : bodies) {
        out.push_back(b->position().x);
        out.push_back(b->position().y);
        out.push_back(b->rotation());
    }
    return out;
}

TEST(Physics2DDeterminism, TheSameScriptedRunTwiceGivesIdenticalPositions) {
    const std::vector<float> first = RunPile();
    // Compared without tolerance: a difference in the last bit of a single float already fails.
    EXPECT_EQ(RunPile(), first);
}

} // namespace
} // namespace physics2d_tests
