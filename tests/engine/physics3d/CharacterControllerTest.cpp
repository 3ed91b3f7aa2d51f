/*
 * Checks how a character controller moves through a scene of boxes: stepping up, stopping at
 * walls, climbing ramps, hitting ceilings and passing through triggers. Most tests let a walking
 * component call Move each frame and then compare the feet height and the z position with the box
 * faces, allowing for the controller's radius and skin. The last test calls Move directly, so it
 * can check the returned flags without gravity or frames, and steps the engine only to get trigger
 * messages delivered.
 */
#include "tests/engine/physics3d/PhysicsScene.h"

#include "engine/core/Time.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

using namespace engine;
using testing_support::Journal;

// Walks forward along +z at a fixed speed with gravity, recording what it hits.
class Walker : public MonoBehaviour, public IControllerColliderHitHandler {
public:
    float speed = 2.0f;
    CollisionFlags lastFlags = CollisionFlags::None;

    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        // Floor hits stay out of the journal so that it shows obstacles alone, but their normal is
        // still stored.
        if (hit.gameObject()->name() != "Floor") Journal::Add("Hit(" + hit.gameObject()->name() + ")");
        lastHitNormal = hit.normal;
    }
    Vector3 lastHitNormal;

protected:
    void Update() override {
        const float dt = Time::deltaTime();
        // fall_ is a speed, not a distance: gravity * dt is added to it here, and the whole
        // velocity is multiplied by dt once more for the move.
        fall_ += Physics::gravity().y * dt;
        lastFlags = GetComponent<CharacterController>()->Move(Vector3{0.0f, fall_, speed} * dt);
        // Reset to -1 and not to 0, so that the next Move still presses down and finds the ground
        // again. Without the reset the fall speed would keep growing while the walker stands.
        if (GetComponent<CharacterController>()->isGrounded()) fall_ = -1.0f;
    }

private:
    float fall_ = 0.0f;
};

// Takes the position of the feet. The controller is 2 units high and centred on its object, so the
// object goes 1 unit higher; Feet undoes the same offset.
GameObject* MakeWalker(Vector3 feet) {
    GameObject* go = GameObject::Create("Player");
    go->transform()->position(feet + Vector3{0.0f, 1.0f, 0.0f});
    auto* controller = go->AddComponent<CharacterController>();
    controller->stepOffset(0.4f);
    controller->skinWidth(0.02f);
    go->AddComponent<Walker>();
    return go;
}

float Feet(const GameObject* player) { return player->transform()->position().y - 1.0f; }

TEST_F(PhysicsTest, ControllerWalksUpAStepAndIsStoppedByAWall) {
    MakeFloor();
    MakeBox("Step", {0.0f, 0.15f, 3.0f}, {4.0f, 0.3f, 2.0f});   // 0.3 high, from z = 2 to 4
    MakeBox("Wall", {0.0f, 1.5f, 6.0f}, {4.0f, 3.0f, 0.5f});    // its face at z = 5.75
    GameObject* player = MakeWalker({0.0f, 0.2f, 0.0f});
    auto* controller = player->GetComponent<CharacterController>();

    Step(10);
    EXPECT_TRUE(controller->isGrounded());
    // The skin keeps the controller 0.02 above what it stands on, hence 0.02 on the floor and 0.3
    // + 0.02 = 0.32 on the step.
    EXPECT_NEAR(Feet(player), 0.02f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return player->transform()->position().z > 3.0f; }, 200));
    EXPECT_NEAR(Feet(player), 0.32f, 0.02f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(controller->velocity().z, 2.0f, 0.05f);

    // At 2 units per second 150 steps would cover 6 units, far more than is left before the wall,
    // so the final position is set by the wall and not by the time.
    Step(150);
    // Against the wall, skin width included; it pushes sideways, stands on the step.
    EXPECT_NEAR(player->transform()->position().z, 5.75f - 0.5f - 0.02f, 0.01f);
    EXPECT_TRUE(HasFlag(player->GetComponent<Walker>()->lastFlags, CollisionFlags::Sides));
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(controller->velocity().z, 0.0f, 0.01f);
    EXPECT_FALSE(Journal::Matching("Hit(Wall)").empty());
    EXPECT_FALSE(Journal::Matching("Hit(Step)").empty());
}

TEST_F(PhysicsTest, ControllerStepsNoHigherThanItsStepOffset) {
    MakeFloor();
    MakeBox("Ledge", {0.0f, 0.25f, 3.0f}, {4.0f, 0.5f, 2.0f});  // higher than 0.4
    GameObject* player = MakeWalker({0.0f, 0.0f, 0.0f});
    Step(150);
    // The ledge's face is at z = 2; radius 0.5 and skin 0.02 stop the centre at 1.48.
    EXPECT_NEAR(player->transform()->position().z, 2.0f - 0.5f - 0.02f, 0.02f);
    EXPECT_NEAR(Feet(player), 0.02f, 0.01f);
}

struct Slope {
    float degrees;
    bool climbs;
};

class SlopeTest : public PhysicsTest, public ::testing::WithParamInterface<Slope> {};

TEST_P(SlopeTest, ControllerClimbsSlopesUpToItsLimit) {
    MakeFloor();
    // A ramp rising along +z from z = 2.
    GameObject* ramp = MakeBox("Ramp", Vector3::zero(), {4.0f, 0.2f, 20.0f});
    const float a = GetParam().degrees * 3.14159265f / 180.0f;
    ramp->transform()->rotation(Quaternion::Euler(-GetParam().degrees, 0.0f, 0.0f));
    // Puts the lower end of the ramp's top face at floor level near z = 2, whatever the angle, so
    // there is no lip to step over. The centre is half the length, 10, up the slope and half the
    // thickness, 0.1, below the surface: at 20 degrees that is y = 3.42 - 0.09 = 3.33 and z =
    // 11.40.
    ramp->transform()->position({0.0f, 10.0f * std::sin(a) - 0.1f * std::cos(a), 2.0f + 10.0f * std::cos(a)});
    GameObject* player = MakeWalker({0.0f, 0.0f, 0.0f});
    // Lowered so that a steep ramp cannot be climbed as if it were a series of steps.
    player->GetComponent<CharacterController>()->stepOffset(0.1f);
    Step(150);
    // The walker gets at most 6 units along z, about 4 of them on the ramp. At 20 degrees that is
    // a rise of up to 4 * 0.364 = 1.46, so a threshold of 1.0 still tells climbing from standing.
    EXPECT_EQ(Feet(player) > 1.0f, GetParam().climbs) << Feet(player);
}

// The slope limit is left at its default, which these cases expect to lie between 40 and 55
// degrees.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest, ::testing::Values(Slope{20.0f, true}, Slope{40.0f, true},
                                                               Slope{55.0f, false}, Slope{70.0f, false}));

TEST_F(PhysicsTest, ControllerFlagsTheCeilingAndPassesThroughTriggers) {
    MakeFloor();
    MakeBox("Ceiling", {0.0f, 2.6f, 0.0f}, {4.0f, 0.2f, 4.0f});
    GameObject* zone = MakeBox("Zone", {0.0f, 1.0f, 1.5f}, {4.0f, 2.0f, 0.5f});
    zone->GetComponent<Collider>()->isTrigger(true);
    zone->AddComponent<ContactRecorder>();
    GameObject* player = GameObject::Create("Player");
    player->transform()->position({0.0f, 1.1f, 0.0f});
    auto* controller = player->AddComponent<CharacterController>();
    controller->skinWidth(0.02f);

    EXPECT_EQ(controller->Move({0.0f, 1.0f, 0.0f}), CollisionFlags::Above);
    // The ceiling's underside is at 2.6 - 0.1 = 2.5; half the height and the skin come off that,
    // so the upward move of 1 ends at 1.48.
    EXPECT_NEAR(player->transform()->position().y, 2.5f - 1.0f - 0.02f, 0.01f);
    EXPECT_EQ(controller->Move({0.0f, -2.0f, 0.0f}), CollisionFlags::Below);
    EXPECT_TRUE(controller->isGrounded());
    // Ends in the middle of the zone, which spans z from 1.25 to 1.75. A solid box there would cut
    // the move short and set the Sides flag.
    EXPECT_EQ(controller->Move({0.0f, 0.0f, 1.5f}), CollisionFlags::None);
    EXPECT_NEAR(player->transform()->position().z, 1.5f, 1e-4f);
    Step(1);
    EXPECT_EQ(Seen("Zone.OnTriggerEnter(Player)").size(), 1u);
    controller->enabled(false);
    // A disabled controller ignores Move: no flags and no change of position. The exit seen after
    // the next step therefore comes from disabling it and not from walking out.
    EXPECT_EQ(controller->Move({0.0f, 0.0f, 1.0f}), CollisionFlags::None);
    EXPECT_NEAR(player->transform()->position().z, 1.5f, 1e-4f);
    Step(1);
    EXPECT_EQ(Seen("Zone.OnTriggerExit(Player)").size(), 1u);
}

} // namespace
} // namespace physics_test
