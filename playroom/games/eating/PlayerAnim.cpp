/*
 * Answers the idle clip's events: its start picks a random variant, its end sets the manager's
 * flags for the next bite.
 */
#include "playroom/games/eating/PlayerAnim.h"

#include "playroom/games/eating/EatingGameManager.h"

#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

namespace EatingGame {
namespace {

// The idle's variants: 0, 1 or 2.
constexpr int kIdleBlends = 3;

} // namespace

void PlayerAnim::Start() { anim = GetComponent<engine::Animator>(); }

void PlayerAnim::OnIdleStart() {
    // The upper bound is exclusive for whole numbers, so 3 itself is not drawn.
    if (anim) anim->SetFloat("IdleBlend", static_cast<float>(engine::Random::Range(0, kIdleBlends)));
}

void PlayerAnim::OnIdleEnd() {
    auto* manager = EatingGameManager::Instance();
    if (!manager) return;
    manager->isReady = true;
    manager->isEating = false;
}

} // namespace EatingGame
