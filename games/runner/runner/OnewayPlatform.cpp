/*
 * Lets the runner fall through the one-way platform it touches. The contact callbacks remember
 * that platform, and the coroutine switches off collision between its box and the runner's for a
 * quarter of a second.
 */
#include "games/runner/runner/OnewayPlatform.h"
#include "games/runner/runner/RunnerTags.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"

namespace RunningGame {

void OnewayPlatform::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(RunnerTags::kOneWayPlatform)) currenOnewayPlatform = other;
}

void OnewayPlatform::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.gameObject() && collision.gameObject()->CompareTag(RunnerTags::kOneWayPlatform))
        currenOnewayPlatform = nullptr;
}

engine::IEnumerator OnewayPlatform::DisableCollision() {
    if (!currenOnewayPlatform || !playerCollider) co_return;
    // The box is kept in a local because the exit callback can clear currenOnewayPlatform during
    // the wait, while the same pair must still be restored afterwards.
    engine::Ref<engine::BoxCollider2D> platform = currenOnewayPlatform->GetComponent<engine::BoxCollider2D>();
    if (!platform) co_return;
    engine::Physics2D::IgnoreCollision(playerCollider.get(), platform.get(), true);
    co_await engine::WaitForSeconds(kDropSeconds);
    // The platform is a second object: it may be gone by now.
    if (platform && playerCollider) engine::Physics2D::IgnoreCollision(playerCollider.get(), platform.get(), false);
}

} // namespace RunningGame
