#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace engine {
class BoxCollider2D;
class GameObject;
} // namespace engine

namespace RunningGame {

// Keeps the one-way platform the runner touches now; DisableCollision lets
// the runner drop through it for a moment.
class OnewayPlatform : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kDropSeconds = 0.25f;

    engine::Ref<engine::GameObject> currenOnewayPlatform;
    engine::Ref<engine::BoxCollider2D> playerCollider; // set in the scene

    // The runner and the current platform ignore each other for 0.25 s of game time.
    engine::IEnumerator DisableCollision();

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

} // namespace RunningGame
