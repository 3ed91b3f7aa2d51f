#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <deque>
#include <memory>
#include <optional>

namespace engine {
class Animator;
class AudioClip;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class RectTransform;
} // namespace engine

namespace ShootingArrow {

class ShootingArrowController;
class ShootingArrowManager;

// The bow machine: a tap on the play area shoots the kind loaded on the bow
// where the child tapped (one arrow, three in a fan, or the laser beam), the
// kind shown on the machine is loaded next and a new one is drawn for the
// machine. The tap blocker keeps further taps out while a shot runs, and no
// tap shoots while the player is down.
class ShootingCharacterController : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    static constexpr int kNormal = 0;
    static constexpr int kLaser = 1;
    static constexpr int kTriple = 2;
    static constexpr int kKinds = 10; // a kind is drawn from 0 to 9: laser 1, triple 2, else normal
    static constexpr float kFanDegrees = 30.0f;
    static constexpr float kLaserSeconds = 0.75f;
    static constexpr float kReloadAfter = 0.25f;
    static constexpr float kShowAfter = 0.15f;
    static constexpr float kMargin = 100.0f; // the play area reaches this far past the screen's sides

    // Set in the scene.
    engine::Ref<ShootingArrowManager> manager;
    engine::ObjectTemplate arrow;
    engine::Ref<engine::RectTransform> arrowParent; // where arrows fly
    engine::Ref<engine::RectTransform> arrowGroup;  // where arrows start
    engine::Ref<engine::BoxCollider2D> m_BoxCollider;
    engine::Ref<engine::RectTransform> dummyPos;
    engine::Ref<engine::GameObject> normalArrow, spArrow, laserArrow;
    engine::Ref<engine::GameObject> mNormal, mSpArrow, mLaserArrow;
    engine::Ref<ShootingArrowController> laser;
    engine::Ref<engine::GameObject> panelBlock;
    engine::Ref<engine::Animator> shootingAnimation, animCharacter, animMachine, animArrow, animLaser;
    engine::Ref<engine::ParticleSystem> shootingParticleFX;
    std::shared_ptr<engine::AudioClip> singleArrowSFX, arrowx3SFX, laserSFX, reloadSFX, piraCrySFX;
    float shootDelay = 0.3f;

    int arrowOnMachine = kNormal;
    int arrowType = kNormal;
    int currentType = kNormal;
    std::deque<engine::Ref<ShootingArrowController>> unusedArrow;

    // Sizes the play area to the screen's rectangle and the margin around it.
    void Setup();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Shoots `amount` arrows at the target (three in a fan unless 1), or the beam for a laser.
    void Shoot(std::optional<engine::Vector2> target, int amount);
    ShootingArrowController* GetFromPool();
    void SetToPool(ShootingArrowController* shot);
    void RandomBulletOnMachine();
    int GetArrowType() const { return currentType; }
    // The character's shot, its cry when the player is hit, and the end of the game (no more shots).
    void Shoot();
    void Sad();
    void GameClear();

protected:
    void Start() override;

private:
    static int DrawKind();
    static void ShowKind(int kind, engine::GameObject* normal, engine::GameObject* triple, engine::GameObject* beam);
    void ShowLoaded();
    void Fly(engine::Vector2 direction, float degrees);
    engine::IEnumerator Reload();
    engine::IEnumerator ShowMachineLater();
    engine::IEnumerator ShowLoadedLater();
    engine::IEnumerator Unblock(float seconds);

    bool cleared_ = false;
};

} // namespace ShootingArrow
