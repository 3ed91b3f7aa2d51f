#include "games/runner/shooting_arrow/ShootingArrowController.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingEnemy.h"
#include "games/runner/shooting_arrow/ShootingStation.h"
#include "games/runner/shooting_arrow/ShootingTargetController.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace ShootingArrow {

void ShootingArrowController::SetDirection(engine::Vector2 direction) {
    const float angle = engine::Mathf::Atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg - 90.0f;
    transform()->localRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

void ShootingArrowController::Fire() { gameObject()->SetActive(true); }

void ShootingArrowController::MoveToDirection() {
    const engine::Vector3 up = transform()->localRotation() * engine::Vector3::up();
    transform()->localPosition(transform()->localPosition() + up * (shootSpeed * engine::Time::deltaTime()));
}

void ShootingArrowController::Update() { MoveToDirection(); }

// The bow's kind is read at the contact: arrows still flying when a laser is shot pass through.
bool ShootingArrowController::PassesThrough() const {
    return !m_ShootingCharacterController ||
           m_ShootingCharacterController->GetArrowType() == ShootingCharacterController::kLaser;
}

void ShootingArrowController::OnTriggerEnter2D(engine::Collider2D* other) {
    // An arrow that went back to the pool at its first contact of the step hits nothing more.
    if (!gameObject()->activeSelf()) return;
    // An enemy's bullet and the arrow take each other out (the bullet goes by itself).
    if (other->GetComponent<Bullet>()) {
        if (manager) manager->PlayShotEffect(*other->transform());
        return BackToPool();
    }
    if (other->gameObject()->CompareTag(kMonsterTag)) {
        if (manager) manager->PlayShotEffect(*other->transform());
        if (!PassesThrough()) BackToPool();
        return;
    }
    auto* target = other->GetComponent<ShootingTargetController>();
    if (!target || !target->Flying()) return;
    if (!target->gameObject()->CompareTag(kObstacleTag) && itemSFX) SoundManager::Current().PlaySound(itemSFX);
    target->Attacked();
    if (!PassesThrough()) BackToPool();
}

void ShootingArrowController::OnTriggerExit2D(engine::Collider2D* other) {
    if (!m_ShootingCharacterController || other != m_ShootingCharacterController->m_BoxCollider.get()) return;
    if (!PassesThrough()) BackToPool();
}

void ShootingArrowController::BackToPool() {
    if (isBeam || !gameObject()->activeSelf()) return;
    if (m_ShootingCharacterController) m_ShootingCharacterController->SetToPool(this);
    gameObject()->SetActive(false);
}

} // namespace ShootingArrow
