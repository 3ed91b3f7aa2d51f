/*
 * Runs the enemy's life from entrance to defeat or victory. Animation events tell EnemyDetection
 * when the entrance is over; from then on EnemyManager::Update pushes the body once and counts
 * down to each shot, while Bouncing keeps the body moving between the walls. Hits lower the hit
 * points in EnemyDetection, which HpBar polls, and the last one calls EnemyManager::Defeat. When
 * isEnemyWin is set instead, Update leads the enemy to the centre, and the end of its pose calls
 * ReSpawn.
 */
#include "games/runner/shooting_arrow/ShootingEnemy.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingStation.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace ShootingArrow {
namespace {

// At or below this speed Bouncing takes the direction as zero and so avoids dividing by a length
// of zero.
constexpr float kStillVelocity = 0.00001f;

engine::Ref<EnemyManager>& LatestEnemy() {
    static engine::Ref<EnemyManager> latest;
    return latest;
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) SoundManager::Current().PlaySound(clip);
}

void ShowPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void FaceWay(engine::Transform* transform, float degrees) {
    engine::Vector3 angles = transform->localEulerAngles();
    angles.y = degrees;
    transform->localEulerAngles(angles);
}

} // namespace

EnemyManager* EnemyManager::instance() { return LatestEnemy().get(); }

void EnemyManager::Awake() { LatestEnemy() = this; }

void EnemyManager::Start() {
    timeBtwShot = StartTimeBtwShot;
    // 180 degrees goes with facingRight being true, its starting value; the wall handler keeps the
    // two in step.
    FaceWay(transform(), 180.0f);
}

void EnemyManager::EnemyDebut() {
    if (enemyAnim) enemyAnim->Play("EnemyDebut");
}

void EnemyManager::Update() {
    // Defeat is tested before victory, so a beaten enemy sinks even if isEnemyWin is set as well.
    if (enemyIsDefeat) return Approach(kSunk, kSinkSeconds);
    if (isEnemyWin) {
        // The velocity is cleared each frame so that physics does not pull against the move to the
        // centre.
        if (rb) rb->velocity({});
        ShowPart(hpBar, false);
        Approach({}, kWinSeconds);
        if (!posing_) {
            posing_ = true;
            StartCoroutine(WinPose());
        }
        return;
    }
    // The shot timer stands still during the entrance and while the player is down, since the
    // countdown comes after this check.
    if (Shooter::PlayerDown() || !enemyDetection || !enemyDetection->enemyIsReady) return;
    if (!IsAddForced) AddForce();
    timeBtwShot -= engine::Time::deltaTime();
    if (timeBtwShot <= 0.0f) Shoot();
}

void EnemyManager::Approach(engine::Vector3 to, float seconds) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The share is taken of the distance still left, so the move slows down and does not quite
    // arrive. With frames of 0.02 s and 2 s it is 1 percent a frame, which leaves about 37 percent
    // of the way after 2 s. The cap at 1 stops a long frame from overshooting.
    const float share = engine::Mathf::Min(1.0f, engine::Time::deltaTime() / seconds);
    const engine::Vector3 at = rect->anchoredPosition3D();
    rect->anchoredPosition3D(at + (to - at) * share);
}

void EnemyManager::AddForce() {
    IsAddForced = true;
    if (rb) rb->AddForce({speed, speed * 0.5f}, engine::ForceMode2D::Impulse);
}

void EnemyManager::Shoot() {
    if (enemyAnim) enemyAnim->Play("EnemyShooting");
    PlayClip(shootSFX);
    // The integer range leaves out its upper bound, so the wait is 1 or 2 seconds.
    StartTimeBtwShot = static_cast<float>(engine::Random::Range(1, 3));
    bulletSpeed = QuorShuffleListExtensions::RandomItem(speedList);
    timeBtwShot = StartTimeBtwShot;
    if (!bullet || !parent) return;
    engine::GameObject* shot =
        engine::Object::Instantiate(bullet, transform()->position(), engine::Quaternion::identity(), parent.get());
    if (bulletPos) shot->transform()->position(bulletPos->position());
    // BuildBullet leaves its object inactive, so the copy is switched on here, once it stands at
    // its starting point.
    shot->SetActive(true);
}

void EnemyManager::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject() || !collision.gameObject()->CompareTag(kWallTag)) return;
    FaceWay(transform(), facingRight ? 0.0f : 180.0f);
    facingRight = !facingRight;
    // The bar is a child of the enemy and turns with it; resetting its world rotation keeps it
    // from being mirrored.
    if (hpBar) hpBar->transform()->rotation(engine::Quaternion::identity());
}

void EnemyManager::Defeat() {
    enemyIsDefeat = true;
    PlayClip(enemyDown);
    if (manager) manager->LowerMusicAWhile();
    Cry();
    SetEnemyDefeat();
    if (manager) manager->EnemyBeaten();
}

void EnemyManager::Cry() {
    if (enemyAnim) enemyAnim->Play("EnemyCry");
}

void EnemyManager::SetEnemyDefeat() {
    speed = 0.0f;
    ShowPart(hpBar, false);
    // As a trigger the box no longer collides with the walls, so the body can sink through the
    // bottom one.
    if (box) box->isTrigger(true);
    if (rb) {
        rb->velocity({});
        rb->gravityScale(kFallingGravity);
    }
    engine::Object::Destroy(gameObject(), kSinkSeconds);
}

engine::IEnumerator EnemyManager::WinPose() {
    co_await engine::WaitForSeconds(kWinSeconds);
    ShowPart(area, false);
    if (enemyAnim) enemyAnim->Play("Win");
}

EnemyDetection::EnemyDetection() {
    // These names must match the end events given to the "EnemyDebut" and "Win" states in
    // BuildEnemy; otherwise the enemy would not become ready or leave.
    RegisterAnimationEvent("GetEnemyIsReady", [this] { GetEnemyIsReady(); });
    RegisterAnimationEvent("ReSpawn", [this] { ReSpawn(); });
}

void EnemyDetection::GetEnemyIsReady() {
    enemyIsReady = true;
    gameObject()->tag(kMonsterTag);
    if (!enemyManager) return;
    ShowPart(enemyManager->hpBar, true);
    if (auto* rect = enemyManager->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition({});
        rect->localScale({1.0f, 1.0f, 0.0f});
    }
    if (enemyManager->manager) ShowPart(enemyManager->manager->alphaIntroPanel, false);
}

void EnemyDetection::OnTriggerEnter2D(engine::Collider2D* other) {
    // The hp test matters when several arrows of a fan strike together: after the third hit a
    // fourth would otherwise take hp to -1 and run Defeat again.
    if (!enemyIsReady || hp < 1 || !other->gameObject()->CompareTag(kWeaponTag)) return;
    PlayClip(enemyShotedSFX);
    --hp;
    CheckHP();
}

void EnemyDetection::CheckHP() {
    if (hp >= 1) return;
    if (enemyManager) enemyManager->Defeat();
    if (hitBox) hitBox->enabled(false);
    if (smoke) smoke->Play();
    Shooter::DestroyBullet(kBulletTag);
}

void EnemyDetection::ReSpawn() {
    enemyIsGone = true;
    // Its pose over, the enemy has left the screen.
    gameObject()->SetActive(false);
    ShootingArrowManager* manager = enemyManager ? enemyManager->manager.get() : nullptr;
    // With no words left the round is not started again and the player is not brought back.
    if (!manager || manager->correctWordList.empty()) return;
    manager->_isStart = true;
    if (Shooter* station = Shooter::instance()) station->PlayerBack();
    manager->LowerMusicAWhile();
}

void HpBar::Start() {
    if (!enemyDetection || !hpBar) return;
    // The maximum goes in first, so that a value of 3 lies within the slider's range when it is
    // set.
    hpBar->maxValue(static_cast<float>(enemyDetection->hp));
    currentHP = enemyDetection->hp;
    hpBar->value(static_cast<float>(currentHP));
    transform()->rotation(engine::Quaternion::identity());
}

void HpBar::Update() {
    if (enemyDetection && currentHP != enemyDetection->hp) DecreasePoint();
}

void HpBar::DecreasePoint() {
    currentHP = enemyDetection->hp;
    if (hpBar) hpBar->value(static_cast<float>(currentHP));
}

void Bouncing::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void Bouncing::Update() {
    if (!rb) return;
    const engine::Vector2 velocity = rb->velocity();
    // By the time the collision is reported the solver has already changed the body's velocity, so
    // the reflection needs this earlier copy.
    lastVelecity = {velocity.x, velocity.y, 0.0f};
}

void Bouncing::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!rb || collision.contactCount() == 0) return;
    const engine::Vector2 last{lastVelecity.x, lastVelecity.y};
    const float speed = last.magnitude();
    const engine::Vector2 d = speed > kStillVelocity ? last / speed : engine::Vector2::zero();
    const engine::Vector2 n = collision.GetContact(0).normal;
    // For example (80, 40) against the right wall, normal (-1, 0): the speed is about 89.4, d
    // about (0.894, 0.447) and the dot product -0.894, which gives (-80, 40).
    rb->velocity((d - n * (2.0f * engine::Vector2::Dot(d, n))) * speed);
}

} // namespace ShootingArrow
