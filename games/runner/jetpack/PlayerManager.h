#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace JetPack {

class ItemHandle;
class JetPackGameManager;

// The flying character: a tap fires the jetpack upward, a wall stuns it for 0.75 s with the
// world stopped, a word is counted and shown in the collect panel, and a laser pickup fires the
// beam for 1.5 s.
class PlayerManager : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kStunSeconds = 0.75f;
    static constexpr float kForceAfterStun = 6.5f;
    static constexpr float kLaserSeconds = 1.5f;
    static constexpr float kWordHeight = -120.0f;

    float jumpForce = 5.0f; // the scene's value until the first stun
    engine::Ref<engine::Rigidbody2D> rb;
    bool IsTouching = false;
    engine::Ref<engine::ParticleSystem> boost;
    engine::Ref<engine::Transform> boosterPos;
    engine::Ref<engine::GameObject> laser;
    engine::Ref<engine::Animator> laserAnim;
    engine::Ref<engine::GameObject> spawner;
    engine::Ref<JetPackGameManager> gameManager;
    std::shared_ptr<engine::AudioClip> sadSFX, obstacleSFX, itemSFX, laserSFX, jumpSFX;

    // The scene's tap area.
    void Jump();
    // The body's gravity, the controls' cover and the tap's strength.
    void SetCharacter(float gravityScale, bool blockControl, float force);
    void FreezY();
    void UnFreez();
    void SetObstacle(engine::GameObject& obstacle);
    void CheckItemSoundAndTTs(const ItemHandle& item);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Stun(engine::GameObject& wall);
    void Collect(engine::GameObject& word);
    void FireLaser(engine::GameObject& pickup);
};

} // namespace JetPack
