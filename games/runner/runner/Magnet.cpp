/*
 * Draws coins to the runner without the physics of a normal pick-up. OnTriggerEnter2D swaps the
 * touched coin for a copy, and Update moves that copy to the magnet, hands it to the PlayerManager
 * and destroys it. The two share moveRoutine, the copy in flight, and pulling_, which bars further
 * coins.
 */
#include "games/runner/runner/Magnet.h"
#include "games/runner/runner/PlayerManager.h"
#include "games/runner/runner/RunnerTags.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"

namespace RunningGame {

void Magnet::Update() {
    if (playerManager && playerManager->MagnetPosition())
        transform()->position(engine::Vector3::MoveTowards(transform()->position(),
                                                           playerManager->MagnetPosition()->position(), kFloatStep));
    if (!moveRoutine) return;
    engine::Transform* coin = moveRoutine->transform();
    // The step is scaled by frame time: at drainForce 20 and a 0.02 s frame the coin moves up to
    // 0.4 units, and MoveTowards never overshoots the magnet.
    coin->position(engine::Vector3::MoveTowards(coin->position(), transform()->position(),
                                                drainForce * engine::Time::deltaTime()));
    const float distance = engine::Vector3::Distance(coin->position(), transform()->position());
    if (distance <= kNextPull) pulling_ = false;
    if (distance > kPickUp) return;
    // Collected before it is destroyed, since CollectItems is given the copy itself.
    if (playerManager) playerManager->CollectItems(moveRoutine.get());
    engine::Object::Destroy(moveRoutine.get());
    moveRoutine = nullptr;
    pulling_ = false;
}

void Magnet::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* coin = other ? other->gameObject() : nullptr;
    if (!coin || !coin->CompareTag(RunnerTags::kItem) || coin->name() != RunnerTags::kCoin) return;
    if (pulling_ || !gameObject()->activeInHierarchy() || !coinTemplate) return;
    // The original is only hidden and stays under its parent, so a parade can show it again on its
    // next lap.
    coin->SetActive(false);
    engine::GameObject* copy = engine::Object::Instantiate(coinTemplate, coin->transform()->parent());
    copy->name(coin->name());
    copy->transform()->position(coin->transform()->position());
    copy->SetActive(true);
    // The copy is pulled, not collided with: the runner picks it up at the magnet.
    if (auto* collider = copy->GetComponent<engine::Collider2D>()) collider->enabled(false);
    moveRoutine = copy;
    pulling_ = true;
}

} // namespace RunningGame
