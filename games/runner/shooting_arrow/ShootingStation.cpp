/*
 * Runs the duel between the player's station and the enemy's bullets. The station reads axes and
 * pointer in Update and applies them to its body in FixedUpdate, while a bullet steers itself each
 * frame by the enemy's current speed. The playerHasDestroy flag joins the two: a hit sets it,
 * bullets stop moving while it is set, and PlayerBack clears it.
 */
#include "games/runner/shooting_arrow/ShootingStation.h"
#include "games/runner/shooting_arrow/ShootingArrowController.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingEnemy.h"

#include "foundation/sound/SoundManager.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ShootingArrow {
namespace {

constexpr float kStillAxes = 0.00001f;

engine::Ref<Shooter>& LatestStation() {
    static engine::Ref<Shooter> latest;
    return latest;
}

engine::Vector2 Flat(engine::Vector3 point) { return {point.x, point.y}; }

} // namespace

Shooter* Shooter::instance() { return LatestStation().get(); }

// With no station awake the player counts as not down, so bullets may still move.
bool Shooter::PlayerDown() { return instance() && instance()->playerHasDestroy; }

void Shooter::Awake() { LatestStation() = this; }

void Shooter::Update() {
    if (playerHasDestroy) return;
    ProcessInputs();
}

void Shooter::ProcessInputs() {
    const engine::Vector2 axes{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
    // Normalizing makes the speed the same in each direction: axes (1, 1) become about (0.71,
    // 0.71). Below the threshold the direction is zero, which stops the station.
    moveDirection = axes.magnitude() > kStillAxes ? axes.normalized() : engine::Vector2::zero();
    auto* root = transform()->root()->GetComponent<engine::RectTransform>();
    engine::Vector3 world;
    if (root && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                    root, Flat(engine::Input::mousePosition()), nullptr, world))
        mousePosition = Flat(world);
}

void Shooter::FixedUpdate() { Move(); }

void Shooter::Move() {
    if (!rb) return;
    rb->velocity(moveDirection * moveSpeed);
    const engine::Vector2 at = rb->position();
    // Atan2 measures from the x axis, and the 90 degrees taken off make rotation 0 face up: a
    // pointer straight above gives 90 - 90 = 0, one to the right gives 0 - 90 = -90.
    rb->rotation(engine::Mathf::Atan2(mousePosition.y - at.y, mousePosition.x - at.x) * engine::Mathf::Rad2Deg - 90.0f);
}

void Shooter::OnTriggerEnter2D(engine::Collider2D* other) {
    // Only bullets count, and a second one changes nothing until PlayerBack.
    if (playerHasDestroy || !other->GetComponent<Bullet>()) return;
    if (cannonShotedSFX) SoundManager::Current().PlaySound(cannonShotedSFX);
    playerHasDestroy = true;
    if (rb) rb->velocity({});
    if (smokeFX) smokeFX->SetActive(true);
    if (manager) manager->PlayShotEffect(*other->transform());
    if (shootingCharacterController) shootingCharacterController->Sad();
    if (enemyManager) enemyManager->isEnemyWin = true;
    DestroyBullet(kBulletTag);
}

void Shooter::PlayerBack() {
    playerHasDestroy = false;
    if (smokeFX) smokeFX->SetActive(false);
}

void Shooter::DestroyBullet(std::string_view tag) {
    for (engine::GameObject* tagged : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Object::Destroy(tagged);
}

engine::Vector2 Bullet::PlayerPoint() const {
    const engine::Vector3 world = player->transform()->position();
    engine::Transform* parent = transform()->parent();
    // The bullet moves by its local position, so the player's world point is brought into the same
    // space.
    return Flat(parent ? parent->InverseTransformPoint(world) : world);
}

void Bullet::Start() {
    player = engine::GameObject::FindWithTag(kPlayerTag);
    if (player) target = PlayerPoint();
}

void Bullet::Update() {
    EnemyManager* enemy = EnemyManager::instance();
    if (Shooter::PlayerDown() || !player || !enemy) return;
    const engine::Vector2 at = Flat(transform()->localPosition());
    const float step = static_cast<float>(enemy->bulletSpeed) * enemy->speedUnit * engine::Time::deltaTime();
    const engine::Vector2 next = engine::Vector2::MoveTowards(at, PlayerPoint(), step);
    transform()->localPosition({next.x, next.y, 0.0f});
    // MoveTowards lands exactly on its end point once the step covers the distance, so this exact
    // comparison works for a player who is still where Start found it.
    if (next.x == target.x && next.y == target.y) engine::Object::Destroy(gameObject());
}

void Bullet::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other->gameObject();
    if (object->CompareTag(kPlayerTag) || object->CompareTag(kWeaponTag) ||
        other->GetComponent<ShootingArrowController>())
        engine::Object::Destroy(gameObject());
}

} // namespace ShootingArrow
