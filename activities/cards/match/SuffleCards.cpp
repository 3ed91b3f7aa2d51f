#include "activities/cards/match/SuffleCards.h"
#include "activities/cards/match/CardLoader.h"

#include "engine/core/Debug.h"
#include "engine/media/components/Animator.h"

#include <string>

namespace {

constexpr int kFewestPairs = 2;
constexpr int kMostPairs = 4;

} // namespace

void SuffleCards::SuffleAllCard() {
    const int pairs = static_cast<int>(static_cast<float>(CardLoader::Instance()->cardSizeCount) * 0.5f);
    engine::Debug::Log("Cards :" + std::to_string(pairs));
    if (pairs < kFewestPairs || pairs > kMostPairs || !animationCard) return;
    animationCard->SetBool("is_suffle" + std::to_string(pairs), true);
}
