#include "games/runner/rocket_drive/RDCameraController.h"
#include "games/runner/rocket_drive/RDClickInput.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDRocketController.h"
#include "games/runner/rocket_drive/RDRocketDirectionControl.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FixedJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;

// A vehicle of the rocket drive on its own: a floating body at the origin facing up, its
// respawn point at (5, 5).
class RocketVehicleTest : public testing_support::EngineFixture {
protected:
    RocketVehicleTest() {
        engine::GameObject::Create("Manager")->AddComponent<RDGameManager>();
        engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
        body = vehicle->AddComponent<engine::Rigidbody2D>();
        body->gravityScale(0.0f);
        vehicle->AddComponent<engine::CircleCollider2D>()->radius(0.5f);
        rocket = vehicle->AddComponent<RDRocketController>();
        engine::GameObject* respawn = engine::GameObject::Create("Respawn");
        respawn->transform()->position({5.0f, 5.0f, 0.0f});
        rocket->reSpawn = respawn;
        Step();
    }

    // The degrees the vehicle turns in one physics step at full right steering from that speed.
    float TurnAt(float speed) {
        body->velocity(rocket->Up() * speed);
        rocket->steerInput = 1.0f;
        const float before = rocket->rotatingAngle;
        Step();
        return before - rocket->rotatingAngle;
    }

    engine::Rigidbody2D* body = nullptr;
    RDRocketController* rocket = nullptr;
};

// No turn at a standstill, a turn growing with the speed, and the full turn factor from speed 8 on.
TEST_F(RocketVehicleTest, SteeringWeakensBelowSpeedEight) {
    EXPECT_EQ(TurnAt(0.0f), 0.0f);
    EXPECT_NEAR(TurnAt(4.0f), 1.75f, 0.02f);
    EXPECT_NEAR(TurnAt(7.5f), 3.28f, 0.03f);
    EXPECT_FLOAT_EQ(TurnAt(8.5f), 3.5f);
    EXPECT_FLOAT_EQ(TurnAt(16.0f), 3.5f);
}

// Without input the drag eases towards 3 and the vehicle coasts to a stop; with input it is 0.
TEST_F(RocketVehicleTest, CoastingRaisesTheDragTowardsThreeAndStops) {
    body->velocity({0.0f, 10.0f});
    const float drag = body->drag();
    Step();
    EXPECT_NEAR(body->drag(), drag + (3.0f - drag) * 0.06f, 1e-4f) << "one step: (3 - drag) x clamp(0.02 x 3, 0, 1)";
    Step(150);
    EXPECT_GT(body->drag(), 2.99f);
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
    rocket->accInput = 1.0f;
    Step();
    EXPECT_EQ(body->drag(), 0.0f);
    EXPECT_GT(body->velocity().y, 0.0f);
}

// Sideways speed is damped to 0.95 each step, forward speed kept; the engine force stops at the cap.
TEST_F(RocketVehicleTest, DriftIsKilledAndTheForwardSpeedCapped) {
    rocket->accInput = 1.0f;
    Step(300);
    EXPECT_NEAR(rocket->velocityUp, rocket->maxspeed, 1.0f);
    EXPECT_LT(body->velocity().magnitude(), rocket->maxspeed + 1.0f);
    body->velocity({4.0f, 0.0f});
    rocket->accInput = 0.0f;
    Step();
    EXPECT_LT(std::abs(body->velocity().x), 4.0f * 0.95f + 1e-3f);
}

// Held below speed 1, the vehicle moves to the respawn point once the stuck time passes 2 s,
// and the time adds up over separate moments.
TEST_F(RocketVehicleTest, StuckTimeAddsUpAndRespawnsJustOverTwoSeconds) {
    engine::Input::PressMouseButton(0);
    Step(95);
    EXPECT_NEAR(rocket->timer, 1.9f, 0.03f);
    engine::Input::ReleaseMouseButton(0);
    Step(50);
    EXPECT_NEAR(rocket->timer, 1.9f, 0.03f) << "not held: no stuck time";
    EXPECT_EQ(body->position(), Vector2::zero());
    engine::Input::PressMouseButton(0);
    Step(10);
    EXPECT_EQ(body->position(), (Vector2{5.0f, 5.0f}));
    EXPECT_LT(rocket->timer, 0.2f);
    engine::Input::ReleaseMouseButton(0);
}

TEST_F(RocketVehicleTest, TheCameraEasesTowardsItsTargetKeepingItsDepth) {
    auto* camera = RDCameraController::Instance();
    camera->smoothFactor = 5.0f;
    camera->transform()->position({0.0f, 0.0f, -10.0f});
    rocket->transform()->position({10.0f, 0.0f, 0.0f});
    body->position({10.0f, 0.0f});
    Step();
    EXPECT_NEAR(camera->transform()->position().x, 1.0f, 0.05f) << "5 x 0.02 of the way";
    EXPECT_EQ(camera->transform()->position().z, -10.0f);
}

// The alternative buttons: pressed, one sends its axis every frame; released, 0 once; the turn
// button only while it is enabled.
TEST_F(RocketVehicleTest, TheButtonsSendTheirAxisWhilePressedAndZeroOnceReleased) {
    auto* pedal = engine::GameObject::Create("Pedal")->AddComponent<RDRocketAccelerator>();
    pedal->rdRocketController = rocket;
    pedal->axis = 0.5f;
    auto* turn = engine::GameObject::Create("Turn")->AddComponent<RDRocketTurn>();
    turn->rdRocketController = rocket;
    turn->axis = -1.0f;
    engine::PointerEventData data(nullptr);
    pedal->OnPointerDown(data);
    turn->OnPointerDown(data);
    Step();
    EXPECT_EQ(rocket->accInput, 0.5f);
    EXPECT_EQ(rocket->steerInput, -1.0f);
    pedal->OnPointerUp(data);
    Step();
    EXPECT_EQ(rocket->accInput, 0.0f);
    EXPECT_FALSE(pedal->onPress.has_value());
    rocket->accInput = 0.7f;
    Step();
    EXPECT_EQ(rocket->accInput, 0.7f) << "0 was sent once";
    turn->enabled(false);
    rocket->steerInput = 0.0f;
    Step();
    EXPECT_EQ(rocket->steerInput, 0.0f) << "a disabled turn button sends nothing";
}

// The joystick area of 200 x 200 pixels at (300, 200) with the vehicle's input on it.
class RocketJoystickTest : public RocketVehicleTest {
protected:
    RocketJoystickTest() {
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* area = engine::GameObject::CreateWith<engine::RectTransform>("Joystick");
        auto* rect = static_cast<engine::RectTransform*>(area->transform());
        rect->SetParent(canvas->transform(), false);
        rect->sizeDelta({200.0f, 200.0f});
        rect->position({300.0f, 200.0f, 0.0f});
        area->AddComponent<engine::Graphic>();
        joystick = area->AddComponent<engine::FixedJoystick>();
        input = area->AddComponent<RDClickInput>();
        input->joystick = joystick;
        input->rdRocketController = rocket;
        input->mousePositionTransform = engine::GameObject::Create("Target")->transform();
        Step();
    }
    void Finger(Vector2 at, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.position = at;
        touch.phase = phase;
        engine::Input::SetTouches({touch});
        Step();
    }
    // Pushes the joystick to the axes (h, v) and reads the vehicle's inputs.
    void Push(Vector2 axes) {
        Finger({300.0f, 200.0f}, engine::TouchPhase::Began);
        Finger(Vector2{300.0f, 200.0f} + axes * 100.0f, engine::TouchPhase::Moved);
        Step();
    }

    engine::FixedJoystick* joystick = nullptr;
    RDClickInput* input = nullptr;
};

TEST_F(RocketJoystickTest, TheJoystickSteersByWhereTheMarkerLies) {
    struct Case {
        const char* name;
        Vector2 axes;
        bool clicked;
        float acc;
        float steer;
    };
    const Case cases[] = {
        {"at the dead zone", {0.1f, 0.1f}, false, 0.0f, 0.0f},
        {"just beyond it", {0.0f, 0.11f}, true, 1.0f, 0.0f},
        {"ahead", {0.0f, 1.0f}, true, 1.0f, 0.0f},
        {"right", {1.0f, 0.0f}, true, 0.25f, 1.0f},
        {"left", {-1.0f, 0.0f}, true, 0.25f, -1.0f},
        {"behind", {0.0f, -1.0f}, true, 0.25f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        body->rotation(0.0f);
        rocket->rotatingAngle = 0.0f;
        body->velocity(Vector2::zero());
        Push(c.axes);
        EXPECT_EQ(input->isClick, c.clicked);
        EXPECT_FLOAT_EQ(rocket->accInput, c.acc);
        EXPECT_FLOAT_EQ(rocket->steerInput, c.steer);
        EXPECT_TRUE(rocket->IsStartEngine()) << "the first finger down starts the engine";
        Finger({300.0f, 200.0f}, engine::TouchPhase::Ended);
        EXPECT_EQ(rocket->accInput, 0.0f);
    }
}

// While the vehicle is hit the joystick does not drive it.
TEST_F(RocketJoystickTest, NothingDrivesDuringAHit) {
    RDGameManager::Instance()->onHit = true;
    Push({0.0f, 1.0f});
    EXPECT_TRUE(input->isClick);
    EXPECT_EQ(rocket->accInput, 0.0f);
    EXPECT_FALSE(input->cursorPosition.has_value());
    RDGameManager::Instance()->onHit = false;
    Step();
    EXPECT_EQ(rocket->accInput, 1.0f);
}

} // namespace
