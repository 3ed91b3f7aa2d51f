/*
 * Drives the vehicle by turning a target's position into throttle and steering, which the next
 * physics steps apply to the body. SetTargetPosition or the SetInput methods write accInput and
 * steerInput, and FixedUpdate reads them. The step order matters: the engine force computes the
 * velocityUp that the flame step reads, and steering uses the speed left after the drift is
 * damped. Unclick shows the unClick object, which ScaleUp and GameOver hide again after a wait.
 */
#include "games/runner/rocket_drive/RDRocketController.h"
#include "games/runner/rocket_drive/RDCameraController.h"
#include "games/runner/rocket_drive/RDProgressBar.h"

#include "learning/WaitExtention.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace {

bool ScreenHeld() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

bool RoundEnded() { return RDProgressBar::IsLive() && RDProgressBar::Instance()->checkMax; }

} // namespace

void RDRocketController::Awake() {
    _t = transform();
    rocketRigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Starting from the body's own rotation keeps the first ApplySteering from snapping it to 0.
    if (rocketRigidbody2D) rotatingAngle = rocketRigidbody2D->rotation();
    if (auto* camera = RDCameraController::Instance()) camera->Register(transform());
}

// A rotation of 0 gives (0, 1) and 90 degrees gives (-1, 0), so positive angles turn left.
engine::Vector2 RDRocketController::Up() const {
    const float a = rocketRigidbody2D ? rocketRigidbody2D->rotation() * engine::Mathf::Deg2Rad : 0.0f;
    return {-std::sin(a), std::cos(a)};
}

void RDRocketController::FixedUpdate() {
    // The steps below use the body without testing it again.
    if (!rocketRigidbody2D) return;
    if (isStartEngine) rocketRigidbody2D->AddForce(Up() * kThrust);
    ApplyEngineForce();
    TurboParticle();
    KillVelocity();
    ApplySteering();
    Respawn();
}

void RDRocketController::ApplyEngineForce() {
    const engine::Vector2 up = Up();
    const engine::Vector2 velocity = rocketRigidbody2D->velocity();
    velocityUp = engine::Vector2::Dot(up, velocity);
    // With maxspeed 20 the throttle is ignored above 20 forward, below -10 in reverse, or above 20
    // in total when accelerating. These returns also leave the drag as it was.
    if (velocityUp > maxspeed && accInput > 0.0f) return;
    if (velocityUp < -maxspeed * 0.5f && accInput < 0.0f) return;
    if (velocity.sqrMagnitude() > maxspeed * maxspeed && accInput > 0.0f) return;
    // Coasting closes part of the gap to kCoastDrag each step: at 0.02 s that is 6 percent, so 0
    // becomes 0.18 and then about 0.35.
    if (accInput == 0.0f) {
        const float drag = rocketRigidbody2D->drag();
        rocketRigidbody2D->drag(drag +
                                (kCoastDrag - drag) * engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * 3.0f));
    } else {
        rocketRigidbody2D->drag(0.0f);
    }
    rocketRigidbody2D->AddForce(up * accInput * accFactor);
}

void RDRocketController::TurboParticle() {
    if (m_ParticleSystem) {
        if (accInput > 0.0f) {
            // This runs every physics step, so the flame is started only when it is not already
            // playing.
            if (!m_ParticleSystem->isPlaying()) m_ParticleSystem->Play();
        } else if (m_ParticleSystem->isPlaying()) {
            m_ParticleSystem->Stop();
        }
    }
    isEngineMove = velocityUp > 1.0f;
}

// Keeps the speed along the facing and scales the sideways part: facing up, (4, 10) becomes (3.8,
// 10) with a driftFactor of 0.95.
void RDRocketController::KillVelocity() {
    const engine::Vector2 up = Up();
    const engine::Vector2 right{up.y, -up.x};
    const engine::Vector2 velocity = rocketRigidbody2D->velocity();
    rocketRigidbody2D->velocity(up * engine::Vector2::Dot(velocity, up) +
                                right * engine::Vector2::Dot(velocity, right) * driftFactor);
}

void RDRocketController::ApplySteering() {
    // At speed 4 the turn is halved, so full steering gives 1.75 degrees per step; at rest the
    // vehicle cannot turn. The angle is per step, not per second, so another physics rate changes
    // the handling.
    const float turning = std::min(rocketRigidbody2D->velocity().magnitude() / kFullTurnSpeed, 1.0f);
    rotatingAngle -= steerInput * turnFactor * turning;
    rocketRigidbody2D->rotation(rotatingAngle);
}

void RDRocketController::Respawn() {
    const engine::Vector2 velocity = rocketRigidbody2D->velocity();
    lastVelocity = {velocity.x, velocity.y, 0.0f};
    if (RoundEnded()) return;
    // Stuck moments add up: the timer is not reset when the vehicle moves again.
    if (velocity.magnitude() < kStuckSpeed && ScreenHeld()) timer += engine::Time::fixedDeltaTime();
    // The timer restarts even without a respawn object. The respawn moves only the position;
    // velocity and rotation stay.
    if (timer <= kStuckSeconds) return;
    timer = 0.0f;
    if (reSpawn) {
        const engine::Vector3 at = reSpawn->transform()->position();
        rocketRigidbody2D->position({at.x, at.y});
    }
}

void RDRocketController::SetTargetPosition(const engine::Transform* target) {
    // Zero inputs make the vehicle coast, so the drag slows it down.
    if (!target) {
        accInput = 0.0f;
        steerInput = 0.0f;
        return;
    }
    AssignAccByFace(FaceingToPosition(target));
}

RDRocketController::LRC RDRocketController::FaceingToPosition(const engine::Transform* target) {
    const LRC side = DirectionPrediction::GetTargetSide(transform(), target, kSideOffset);
    // A target straight behind also counts as centred, which would mean full throttle away from
    // it. Reporting Left makes the vehicle turn round at gentle throttle.
    if (side == LRC::Center && DirectionPrediction::IsBehind(transform(), target)) {
        steerInput = -1.0f;
        return LRC::Left;
    }
    steerInput = side == LRC::Center ? 0.0f : (side == LRC::Left ? -1.0f : 1.0f);
    return side;
}

void RDRocketController::AssignAccByFace(LRC side) { accInput = side == LRC::Center ? 1.0f : kGentle; }

void RDRocketController::SetInputVector(engine::Vector2 v) {
    accInput = v.y;
    steerInput = v.x;
}

void RDRocketController::AddBouncing() {
    // The impulse opposes the current throttle: 30 backwards at full input with the default
    // factors, forwards when reversing, and none when coasting.
    if (rocketRigidbody2D)
        rocketRigidbody2D->AddForce(Up() * accInput * accFactor * -addForcePlus, engine::ForceMode2D::Impulse);
}

void RDRocketController::Unclick(bool) {
    if (m_ParticleSystem) m_ParticleSystem->Stop();
    if (unClick) unClick->SetActive(true);
}

void RDRocketController::ScaleUp() {
    // Reparenting with the world pose kept recalculates the local scale, so the trap scale has to
    // be set after it.
    if (currentObj) transform()->SetParent(currentObj->transform(), true);
    transform()->localScale({kTrapScale, kTrapScale, kTrapScale});
    WaitExtention::Wait(this, kControlsBack, [this] {
        if (unClick) unClick->SetActive(false);
    });
}

void RDRocketController::GameOver() {
    WaitExtention::Wait(this, kGameOverWait, [this] {
        if (unClick) unClick->SetActive(false);
    });
}
