/*
 * Moves the car from Update and turns it from collision callbacks. Update builds up
 * m_current_speed and shifts the car against its own right axis; Bump turns that axis and starts
 * the speed again from zero. The trigger callbacks keep isUnRotate, which Bump reads to decide
 * what may turn the car.
 */
#include "playroom/room/flat/PlayRoomItemCarToys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

#include <cmath>

namespace PlayRoom {

void PlayRoomItemCarToys::Init() {
    ItemController::Init();
    TriggerEnterAction.Add(this, [this](engine::Collider2D* other) { Furniture(other, true); });
    // Stay sets the flag as well as enter, so that leaving one piece of furniture while still over
    // another does not leave it cleared.
    TriggerStayAction.Add(this, [this](engine::Collider2D* other) { Furniture(other, true); });
    TriggerExitAction.Add(this, [this](engine::Collider2D* other) { Furniture(other, false); });
    CollisionEnterAction.Add(this, [this](const engine::Collision2D& collision) { Bump(collision); });
}

bool PlayRoomItemCarToys::isUpright() const {
    // Rounded halves to even, as the engine's rounding does.
    const float rounded = std::fmod(std::nearbyint(transform()->eulerAngles().z), 360.0f);
    return rounded >= -1.0f && rounded <= 1.0f;
}

void PlayRoomItemCarToys::Update() {
    ItemController::Update();
    if (!isPlaying()) {
        m_current_speed = 0.0f;
        return;
    }
    // A tilted car stays put but keeps its speed, and goes on with it once upright; only stopping
    // or a bump resets it.
    if (!isUpright()) return;
    // The step is not scaled by frame time, so from rest the top speed takes about 5.0 / 0.05 =
    // 100 frames at any frame rate. The distance below is scaled.
    if (m_current_speed < m_max_speed) m_current_speed += m_acceleration;
    transform()->position(transform()->position() -
                          transform()->right() * (m_current_speed * engine::Time::deltaTime()));
}

void PlayRoomItemCarToys::Bump(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (isClicked || !other || other->CompareTag("Floor") || !isPlaying() || !isUpright()) return;
    if (isUnRotate && !other->CompareTag("Wall")) return;
    // The angle adds up over the bumps, 0, 180, 360 and so on, so with the default step every
    // second bump restores the first heading.
    currentAngle += rotateAngle;
    transform()->rotation(engine::Quaternion::Euler(0.0f, currentAngle, 0.0f));
    m_current_speed = 0.0f;
}

void PlayRoomItemCarToys::Furniture(engine::Collider2D* other, bool over) {
    if (other && WithoutClone(other->gameObject()->name()) == "FURNITURE") isUnRotate = over;
}

} // namespace PlayRoom
