/*
 * Turns a mouse or finger drag on the ball into one kick. Pressing stores the start point,
 * dragging redraws the aiming line from the distance so far, and releasing hides the line and
 * calls Shoot, which acts once per ball. Aiming and kicking wait for the manager's start flag. The
 * ball also publishes a position for the goalkeeper, and its kick clears the keeper's dance and
 * asks the manager for the next ball.
 */
#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/DrawLine.h"
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/Stick.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "learning/WaitExtention.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

namespace SoccerGame {
namespace {

constexpr engine::Vector3 kOutPoint{0.0f, 0.83f, 8.5f};
constexpr float kAfterShot = 1.0f;

// A missing manager counts as not allowed.
bool ShootingAllowed() {
    auto* manager = SoccerGameManager::Instance();
    return manager && manager->GetStart();
}

} // namespace

// Instance() is reached only when a ball is live or found in the scene, so callers must be ready
// for null between balls.
Ball* Ball::Current() {
    if (!IsLive() && !engine::Object::FindObjectOfType<Ball>()) return nullptr;
    return Instance();
}

void Ball::Start() {
    rb = GetComponent<engine::Rigidbody>();
    // Goal accepts only objects with this tag, and replaces it once the ball has scored.
    gameObject()->tag("Player");
    objPos = transform()->position();
    tutorialStep1 = engine::GameObject::Find("Step-1");
    auto* manager = SoccerGameManager::Instance();
    // The speed-up is read once, as the ball starts; switching it on later affects only balls that
    // start afterwards.
    if (manager && manager->GetSpeedUp()) kickForce = manager->BallSpeedIncrease();
}

// While the keeper is out of this ball's play or holds it, the keeper follows a point before the
// middle of the goal.
void Ball::Update() {
    const GoalKeeper* keeper = GoalKeeper::Current();
    const Stick* newest = Stick::Instance();
    objPos = (keeper && keeper->isOut) || (newest && newest->isStick) ? kOutPoint : transform()->position();
}

void Ball::OnMouseDown() {
    // The first ball starts before the guided practice shows its finger.
    if (!tutorialStep1) tutorialStep1 = engine::GameObject::Find("Step-1");
    SceneSwitches::Show(tutorialStep1, false);
    if (ShootingAllowed()) mousePressDownPos = engine::Input::mousePosition();
}

void Ball::OnMouseDrag() {
    if (auto* manager = SoccerGameManager::Instance()) manager->SetText("Aim & Raise a finger.");
    if (!ShootingAllowed()) return;
    forceTemp = engine::Input::mousePosition() - mousePressDownPos;
    // After the kick the line is no longer redrawn, even if the child keeps dragging.
    if (isShoot || !rb || !DrawLine::Instance()) return;
    const float m = forecMultiplier;
    DrawLine::Instance()->UpdateTrajectory({forceTemp.x * m, forceTemp.y * m, forceTemp.y * m}, *rb,
                                           transform()->position());
}

// A purely vertical drag, or one of 35 pixels up or less, shoots nothing.
void Ball::OnMouseUp() {
    const engine::Vector3 drag = engine::Input::mousePosition() - mousePressDownPos;
    // With z at 0, a drag of (10, 36) shoots, while (10, 35) and (0, 200) do not.
    if (!((drag.x != 0.0f && drag.y > kLeastLift) || drag.z != 0.0f)) return;
    auto* manager = SoccerGameManager::Instance();
    if (manager) {
        SceneSwitches::Show(manager->skillBlocker, true);
        manager->SetText("Nice !!!");
    }
    if (!ShootingAllowed()) return;
    if (auto* keeper = GoalKeeper::Current()) keeper->isCenter = false;
    if (DrawLine::Instance()) DrawLine::Instance()->HideLine();
    mouseReleasPos = engine::Input::mousePosition();
    Shoot(mouseReleasPos - mousePressDownPos);
    // The manager cannot be null here, because ShootingAllowed has already required it. The
    // object's name picks the sound: "Ball(Clone)" gets the plain kick.
    if (gameObject()->name() == "Ball(Clone)") manager->PlayKickSFX();
    else manager->PlayKickFireBallSFX();
}

void Ball::Shoot(engine::Vector3 Force) {
    if (isShoot) return;
    isShoot = true;
    if (auto* keeper = GoalKeeper::Current()) keeper->isDance = false;
    auto* manager = SoccerGameManager::Instance();
    // The second shot of the guided practice brings the skill's step, once.
    if (manager && manager->shootCount++ == 1 && manager->TutorialRunning())
        WaitExtention::Wait(manager, kAfterShot, [manager] { manager->StartStep2(); });
    const float m = forecMultiplier;
    // The upward drag gives both lift and forward push. kickForce leaves the lift alone: a drag of
    // (20, 100) with multiplier 1.6 gives (32, 160, 160) at kickForce 1 and (48, 160, 240) at 1.5,
    // a flatter and faster shot.
    if (rb) rb->AddForce({Force.x * kickForce * m, Force.y * m, Force.y * kickForce * m});
    if (!manager) return;
    manager->NewSpawnRequest(gameObject());
    WaitExtention::Wait(manager, kAfterShot, [manager] { manager->SetText("Now try again"); });
}

} // namespace SoccerGame
