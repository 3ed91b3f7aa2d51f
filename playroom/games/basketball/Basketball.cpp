/*
 * Turns a press, a drag and a release on the ball into one throw. The press stores where the ball
 * was grabbed, the drag drives the body after the pointer, and the release sets isShoot, applies
 * the force and sends the ball boy off. While isShoot is set the three mouse handlers do nothing,
 * until ResetBasketball or the R key clears it.
 */
#include "playroom/games/basketball/Basketball.h"
#include "playroom/games/basketball/BallBoyController.h"
#include "playroom/games/basketball/GroundCheck.h"
#include "playroom/games/basketball/TimerBasketball.h"
#include "playroom/games/basketball/Tutorial.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/HelperExtension.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics3d/ConstantForce.h"
#include "engine/physics3d/Rigidbody.h"

#include <cmath>

namespace Basketball {

void Basketball::Start() {
    startPoint = transform()->position();
    gameObject()->tag("Player");
}

// Without a timer there is no throw at all, the same as before the timer's start flag is set.
bool Basketball::ThrowAllowed() const {
    return !isShoot && !SceneSwitches::Shown(fingerTutorial) && timerBasketball && timerBasketball->StartGame();
}

engine::Vector3 Basketball::PointerPoint() const {
    return HelperExtension::MouseToPlanePosition(engine::Camera::main(), transform()->position().z);
}

engine::Vector3 Basketball::GetOffsetPosition() const { return transform()->position() + _refPosition; }

void Basketball::OnMouseDown() {
    if (!ThrowAllowed()) return;
    SceneSwitches::Show(step1, false);
    _refPosition = PointerPoint() - transform()->position();
}

void Basketball::OnMouseDrag() {
    if (ThrowAllowed()) UpdateDragPosition();
}

void Basketball::OnMouseUp() {
    if (!ThrowAllowed()) return;
    SceneSwitches::PlayOnce(shootSFX);
    isShoot = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity(true);
    UpdateMouseUpForce();
    if (ballBoy) {
        // The marker has to move first, since Prepare reads its position once, when the walk
        // begins.
        ballBoy->RandomDestination();
        ballBoy->Prepare();
    }
}

void Basketball::UpdateDragPosition() {
    // The speed follows the gap, so the ball slows as it catches up: at a factor of 10, a gap of
    // 0.5 gives 5 units a second.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->velocity(forceMovetoMousePos * (PointerPoint() - GetOffsetPosition()));
}

// Only a finger above the ball throws up and forward: below it, the height and so both forces are 0.
void Basketball::UpdateMouseUpForce() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vector3 P = PointerPoint();
    const engine::Vector3 O = GetOffsetPosition();
    body->velocity(forceMovetoThrow * (P - O));
    // maxY limits two things, the pointer's height here and the scaled upward throw below. The
    // sideways part has no cap.
    const float h = engine::Mathf::Clamp(P.y, 0.0f, maxY) - O.y;
    const engine::Vector3 force{shootForce * throwForceInXandY * (P.x - O.x),
                                shootForce * engine::Mathf::Clamp(throwForceInXandY * h, 0.0f, maxY),
                                shootForce * engine::Mathf::Clamp(throwForceInZ * h, 0.0f, maxZ)};
    // Pushing at the grabbed point and not at the centre can also set the ball spinning; Stop
    // clears that spin.
    body->AddForceAtPosition(force, O);
}

// In flight the ball's own gravity pulls it; the R key puts a flying ball back at its start point,
// still shown, its landing not undone.
void Basketball::Update() {
    if (!isShoot) return;
    if (auto* push = GetComponent<engine::ConstantForce>()) push->force({0.0f, gravity, 0.0f});
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) {
        isShoot = false;
        Stop();
    }
}

void Basketball::Stop() {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->useGravity(false);
        body->velocity({});
        body->angularVelocity({});
        body->rotation(engine::Quaternion::identity());
        body->position(startPoint);
    }
    transform()->rotation(engine::Quaternion::identity());
    transform()->position(startPoint);
    if (auto* push = GetComponent<engine::ConstantForce>()) push->force({});
}

void Basketball::ResetBasketball(std::function<void()> callback) {
    // Hidden before it is moved, so the jump back is not seen. The ball stays hidden until the
    // ball boy's MoveToPlayer shows it.
    gameObject()->SetActive(false);
    isShoot = false;
    if (ground) ground->isGround = false;
    Stop();
    if (tutorial) tutorial->ChangeText("Now try again");
    if (callback) callback();
}

} // namespace Basketball
