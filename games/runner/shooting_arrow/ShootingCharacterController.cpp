/*
 * Turns a tap into a shot and keeps two kinds in line, the one on the bow and the one on the
 * machine. OnPointerClick fixes the fired kind in currentType, sends arrows off through Fly or
 * switches the beam on, then moves the machine's kind to the bow. Coroutines bring the pictures
 * and the machine's next draw after a delay, and Unblock ends the tap block. Arrows come from a
 * pool that SetToPool refills; a copy is made when the pool has no live one.
 */
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingArrowController.h"
#include "games/runner/shooting_arrow/ShootingStation.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ShootingArrow {
namespace {

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) SoundManager::Current().PlaySound(clip);
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Animate(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) animator->Play(state);
}

} // namespace

// The upper bound is excluded, so the draw gives 0 to 9: one in ten a laser, one in ten a triple,
// eight in ten a normal arrow.
int ShootingCharacterController::DrawKind() { return engine::Random::Range(0, kKinds); }

void ShootingCharacterController::ShowKind(int kind, engine::GameObject* normal, engine::GameObject* triple,
                                           engine::GameObject* beam) {
    // 0 and 3 to 9 all stand for a normal arrow, so the test is against the two special kinds;
    // comparing with kNormal would leave a 7 without a picture.
    Show(normal, kind != kLaser && kind != kTriple);
    Show(triple, kind == kTriple);
    Show(beam, kind == kLaser);
}

void ShootingCharacterController::Start() {
    RandomBulletOnMachine();
    arrowType = DrawKind();
    StartCoroutine(ShowLoadedLater());
}

void ShootingCharacterController::Setup() {
    auto* root = transform()->root()->GetComponent<engine::RectTransform>();
    if (!root || !m_BoxCollider) return;
    const engine::Rect area = root->rect();
    // The margin is added once to each dimension: a root of 1280 by 720 gives a box of 1380 by
    // 820.
    m_BoxCollider->size({area.width + kMargin, area.height + kMargin});
}

void ShootingCharacterController::RandomBulletOnMachine() {
    arrowOnMachine = DrawKind();
    StartCoroutine(ShowMachineLater());
}

engine::IEnumerator ShootingCharacterController::ShowMachineLater() {
    co_await engine::WaitForSeconds(kShowAfter);
    ShowKind(arrowOnMachine, mNormal.get(), mSpArrow.get(), mLaserArrow.get());
}

engine::IEnumerator ShootingCharacterController::ShowLoadedLater() {
    co_await engine::WaitForSeconds(kShowAfter);
    ShowLoaded();
}

void ShootingCharacterController::ShowLoaded() {
    ShowKind(arrowType, normalArrow.get(), spArrow.get(), laserArrow.get());
}

void ShootingCharacterController::OnPointerClick(engine::PointerEventData& eventData) {
    if (cleared_ || Shooter::PlayerDown() || !dummyPos) return;
    engine::Vector3 aim;
    auto* root = transform()->root()->GetComponent<engine::RectTransform>();
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(root, eventData.position(), nullptr, aim))
        return;
    dummyPos->position({aim.x, aim.y, 0.0f});
    Shoot();
    Animate(shootingAnimation, "Shoot");
    Animate(animMachine, "reload");
    Animate(animArrow, "transition");
    if (shootingParticleFX) shootingParticleFX->Play();
    // The two-argument Shoot reads currentType to choose between beam and arrows, so it is set
    // before that call; it keeps the fired kind when arrowType moves on below.
    currentType = arrowType;
    const engine::Vector3 at = dummyPos->position();
    if (currentType == kTriple) {
        Play(arrowx3SFX);
        Shoot(engine::Vector2{at.x, at.y}, 3);
    } else if (currentType == kLaser) {
        Play(laserSFX);
        Shoot(std::nullopt, 0);
    } else {
        Play(singleArrowSFX);
        Shoot(engine::Vector2{at.x, at.y}, 1);
    }
    arrowType = arrowOnMachine;
    StartCoroutine(Reload());
}

// Counted from the shot, the sound comes at 0.25 s, the bow's new picture at 0.40 s and the
// machine's at 0.55 s, because RandomBulletOnMachine waits kShowAfter once more.
engine::IEnumerator ShootingCharacterController::Reload() {
    co_await engine::WaitForSeconds(kReloadAfter);
    Play(reloadSFX);
    co_await engine::WaitForSeconds(kShowAfter);
    ShowLoaded();
    RandomBulletOnMachine();
}

void ShootingCharacterController::Shoot(std::optional<engine::Vector2> target, int amount) {
    Show(panelBlock.get(), true);
    // The beam is one scene object that is switched on for a while, so it needs neither a target
    // nor an arrow from the pool.
    if (currentType == kLaser) {
        if (laser) laser->gameObject()->SetActive(true);
        Animate(animLaser, "LaserBeam");
        StartCoroutine(Unblock(kLaserSeconds));
        return;
    }
    StartCoroutine(Unblock(shootDelay));
    if (!target || !arrowGroup) return;
    const engine::Vector3 from = arrowGroup->position();
    const engine::Vector2 direction{target->x - from.x, target->y - from.y};
    Fly(direction, 0.0f);
    if (amount == 1) return;
    Fly(direction, -kFanDegrees);
    Fly(direction, kFanDegrees);
}

// Turns the direction about z and keeps its length: (0, 100) by 30 degrees becomes about (-50,
// 86.6). The caller must have checked arrowGroup, which is read here without a test.
void ShootingCharacterController::Fly(engine::Vector2 direction, float degrees) {
    ShootingArrowController* shot = GetFromPool();
    if (!shot) return;
    shot->transform()->position(arrowGroup->position());
    const engine::Vector3 turned =
        engine::Quaternion::Euler({0.0f, 0.0f, degrees}) * engine::Vector3{direction.x, direction.y, 0.0f};
    shot->SetDirection({turned.x, turned.y});
    shot->Fire();
}

engine::IEnumerator ShootingCharacterController::Unblock(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show(panelBlock.get(), false);
    if (laser) laser->gameObject()->SetActive(false);
}

ShootingArrowController* ShootingCharacterController::GetFromPool() {
    // A pooled arrow may have been destroyed in the meantime, so dead entries are dropped until a
    // live one turns up.
    while (!unusedArrow.empty()) {
        engine::Ref<ShootingArrowController> pooled = unusedArrow.front();
        unusedArrow.pop_front();
        if (pooled) return pooled.get();
    }
    engine::GameObject* copy = engine::Object::Instantiate(arrow, arrowParent ? arrowParent.get() : transform());
    auto* shot = copy->GetComponent<ShootingArrowController>();
    if (!shot) return nullptr;
    shot->m_ShootingCharacterController = this;
    shot->manager = manager;
    return shot;
}

// Hand an arrow in once per flight: duplicates are not filtered, and one queued twice would be
// given to two shots.
void ShootingCharacterController::SetToPool(ShootingArrowController* shot) { unusedArrow.emplace_back(shot); }

void ShootingCharacterController::Shoot() { Animate(animCharacter, "Shoot"); }

void ShootingCharacterController::Sad() {
    Animate(animCharacter, "Sad");
    Play(piraCrySFX);
}

void ShootingCharacterController::GameClear() {
    Animate(animCharacter, "GameClear");
    // The flag is what ends the shooting: an Unblock still waiting can hide the panel again, but
    // OnPointerClick goes on refusing taps.
    cleared_ = true;
    Show(panelBlock.get(), true);
}

} // namespace ShootingArrow
