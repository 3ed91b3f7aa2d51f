#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <memory>

namespace engine {
class AudioClip;
} // namespace engine

namespace Basketball {

class BallBoyController;
class Basketball;
class Goal;
class Tutorial;

// The floor: the first contact of a shot counts it, and sends the ball boy for a ball that did not
// score; a hard bounce sounds.
class GroundCheck : public engine::MonoBehaviour, public engine::ICollisionHandler {
public:
    static constexpr float kBounceSpeed = 8.0f;
    static constexpr std::int32_t kTutorialShots = 2;

    // Set in the scene.
    engine::Ref<Basketball> basketball;
    engine::Ref<BallBoyController> ballBoy;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<Goal> goal;
    std::shared_ptr<engine::AudioClip> basketballBounce;

    // Set in code.
    bool isGround = false;

    bool IsGrounded() const { return isGround; }
    void IsGrounded(bool value) { isGround = value; }

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace Basketball
