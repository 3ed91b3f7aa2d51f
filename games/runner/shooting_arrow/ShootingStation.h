#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace ShootingArrow {

class EnemyManager;
class ShootingArrowManager;
class ShootingCharacterController;

// The player's station, which the enemy's bullets aim at: moved by the
// "Horizontal" and "Vertical" axes and turned towards the pointer. A bullet
// that reaches it puts the player down (no taps, no bullets moving, no
// targets) until the enemy has left.
class Shooter : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    // The station of the running scene: the latest one to wake.
    static Shooter* instance();
    // The player is down.
    static bool PlayerDown();

    engine::Ref<ShootingArrowManager> manager;
    engine::Ref<ShootingCharacterController> shootingCharacterController;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<engine::GameObject> smokeFX;
    engine::Ref<engine::Rigidbody2D> rb;
    std::shared_ptr<engine::AudioClip> cannonShotedSFX;
    float moveSpeed = 0.0f;
    bool playerHasDestroy = false;
    engine::Vector2 moveDirection{};
    engine::Vector2 mousePosition{};

    void ProcessInputs();
    void Move();
    // Destroys every object of the scene with that tag.
    static void DestroyBullet(std::string_view tag);
    // The enemy has left: the player is up again.
    void PlayerBack();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// One of the enemy's bullets: it flies towards the player at the speed drawn
// at the enemy's latest shot and goes when it touches the station, an arrow
// or the beam, or reaches the point the player stood at when it started.
class Bullet : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::GameObject> player;
    engine::Vector2 target{}; // in the bullet's parent's space

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Vector2 PlayerPoint() const;
};

} // namespace ShootingArrow
