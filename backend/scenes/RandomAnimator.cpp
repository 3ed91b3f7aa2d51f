/*
 * Draws the controller before looking for the Animator, so an empty list raises its error even on
 * an object without one.
 */
#include "backend/scenes/RandomAnimator.h"

#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/media/components/Animator.h"

void RandomAnimator::OnEnable() {
    auto controller = QuorShuffleListExtensions::RandomItem(animators);
    if (auto* animator = GetComponent<engine::Animator>()) animator->runtimeAnimatorController(controller);
}
