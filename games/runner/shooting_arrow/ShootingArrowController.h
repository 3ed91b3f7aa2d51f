#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace ShootingArrow {

class ShootingCharacterController;
class ShootingArrowManager;

// One arrow of the bow, or the laser beam (which does not fly): it turns
// towards its aim, flies along its up direction and attacks the targets it
// touches. Unless the bow's last shot was a laser, an arrow that hits a target
// or leaves the play area goes back to the bow's pool.
class ShootingArrowController : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<ShootingCharacterController> m_ShootingCharacterController;
    engine::Ref<ShootingArrowManager> manager;
    float shootSpeed = 0.0f; // canvas units a second; the beam's is 0
    bool isBeam = false;     // the laser beam is shown and hidden by the bow, never pooled
    std::shared_ptr<engine::AudioClip> itemSFX;

    // Turns the arrow so that its up direction points along `direction`.
    void SetDirection(engine::Vector2 direction);
    void Fire();
    void MoveToDirection();
    void BackToPool();

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool PassesThrough() const;
};

} // namespace ShootingArrow
