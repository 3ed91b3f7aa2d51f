#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class RectTransform;
class Rigidbody2D;
class Slider;
} // namespace engine

namespace ShootingArrow {

class EnemyDetection;
class ShootingArrowManager;

inline constexpr const char* kMonsterTag = "Monster";
inline constexpr const char* kWallTag = "Wall";
inline constexpr const char* kWeaponTag = "Weapon";
inline constexpr const char* kBulletTag = "Bullet";
inline constexpr const char* kPlayerTag = "Player";

// The optional enemy: after its entrance it is pushed once and flies about,
// bouncing off the walls, and every one or two seconds it fires a homing
// bullet at the player's station. Beaten, it sinks away and is destroyed;
// once a bullet has reached the station it goes to the centre, strikes its
// winning pose and leaves.
class EnemyManager : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kSinkSeconds = 5.0f;
    static constexpr float kWinSeconds = 2.0f;
    static constexpr float kFallingGravity = 0.15f;
    static constexpr engine::Vector3 kSunk{0.0f, -500.0f, 0.0f};

    // The enemy of the running scene: the latest one to wake.
    static EnemyManager* instance();

    // Set in the scene.
    engine::Ref<ShootingArrowManager> manager;
    engine::Ref<engine::RectTransform> parent; // where bullets fly
    engine::ObjectTemplate bullet;
    engine::Ref<engine::GameObject> area;
    engine::Ref<engine::RectTransform> bulletPos;
    engine::Ref<engine::Animator> enemyAnim;
    engine::Ref<EnemyDetection> enemyDetection;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<engine::GameObject> hpBar;
    std::shared_ptr<engine::AudioClip> shootSFX, enemyDown;
    float speed = 0.0f;      // the first push, world units a second
    float speedUnit = 60.0f; // canvas units of one unit of the bullets' speeds
    std::vector<int> speedList{1, 2};

    int bulletSpeed = 1;
    float timeBtwShot = 0.0f;
    float StartTimeBtwShot = 1.0f;
    bool isEnemyWin = false;
    bool facingRight = true;
    bool enemyIsDefeat = false;
    bool IsAddForced = false;

    // The manager's call after the warning: the entrance plays.
    void EnemyDebut();
    // Its hit points have run out.
    void Defeat();
    void SetEnemyDefeat();
    void Cry();
    void AddForce();
    bool GetEnemyStatusIsDefeat() const { return enemyIsDefeat; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Shoot();
    // Moves the anchored position a frame's share of the way to `to`, as a tween started each frame.
    void Approach(engine::Vector3 to, float seconds);
    engine::IEnumerator WinPose();

    bool posing_ = false;
};

// The enemy's hit box and hit points: its entrance's end makes it a target
// of the arrows and the beam, each of which takes one point, and its
// departure after winning lets the game go on. Both are called by the
// enemy's animation events.
class EnemyDetection : public engine::MonoBehaviour,
                       public engine::ICollisionHandler2D,
                       public engine::AnimationEventReceiver {
public:
    EnemyDetection();

    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<engine::BoxCollider2D> hitBox;
    engine::Ref<engine::ParticleSystem> smoke;
    std::shared_ptr<engine::AudioClip> enemyShotedSFX;
    int hp = 3;
    bool enemyIsGone = false;
    bool enemyIsReady = false;

    void CheckHP();
    // The entrance's end.
    void GetEnemyIsReady();
    // The departure after winning.
    void ReSpawn();
    int GetCurrentHP() const { return hp; }
    bool GetEnemyStatus() const { return enemyIsReady; }
    bool GetSituationOfEnemy() const { return enemyIsGone; }

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The enemy's hit-point bar: it follows the hit points.
class HpBar : public engine::MonoBehaviour {
public:
    engine::Ref<EnemyDetection> enemyDetection;
    engine::Ref<engine::Slider> hpBar;
    int currentHP = 0;

    void DecreasePoint();

protected:
    void Start() override;
    void Update() override;
};

// Bounces the enemy's body off what it meets: the velocity of the frame
// before, reflected about the contact's normal at the same speed.
class Bouncing : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector3 lastVelecity{};

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace ShootingArrow
