/*
 * Halves the number of dealt cards, rounding towards zero, and raises the animator flag for that
 * many pairs: 8 cards, or 9, set "is_suffle4".
 */
#include "activities/cards/match/SuffleCards.h"

#include "engine/core/Debug.h"
#include "engine/media/components/Animator.h"

#include <string>

namespace {

constexpr int kFewestPairs = 2;
constexpr int kMostPairs = 4;

} // namespace

void SuffleCards::SuffleAllCard(int cards) {
    const int pairs = static_cast<int>(static_cast<float>(cards) * 0.5f);
    engine::Debug::Log("Cards :" + std::to_string(pairs));
    if (pairs < kFewestPairs || pairs > kMostPairs || !animationCard) return;
    animationCard->SetBool("is_suffle" + std::to_string(pairs), true);
}
