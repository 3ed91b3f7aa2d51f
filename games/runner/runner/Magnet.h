#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace engine {
class GameObject;
}

namespace RunningGame {

class PlayerManager;

// The coin magnet: it floats to the runner's magnet point and pulls a coin
// that enters it towards itself; the next coin waits until the pulled one is
// within 2 units, and a coin within 0.1 units is picked up.
class Magnet : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kFloatStep = 10.0f;
    static constexpr float kNextPull = 2.0f;
    static constexpr float kPickUp = 0.1f;

    // Set in the scene.
    engine::Ref<PlayerManager> playerManager;
    float drainForce = 20.0f;            // units a second
    engine::ObjectTemplate coinTemplate; // what a pulled coin's copy is made from

    engine::Ref<engine::GameObject> moveRoutine; // the coin copy being pulled, or none
    bool Pulling() const { return pulling_; }

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool pulling_ = false;
};

} // namespace RunningGame
