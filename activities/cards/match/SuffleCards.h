#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The shuffle animation of the memory-pair board: one animator flag per number of pairs.
class SuffleCards : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animationCard; // set in the scene

    // Raises "is_suffle2", "is_suffle3" or "is_suffle4" for 2, 3 or 4 pairs of
    // the dealt cards; other numbers play no animation.
    void SuffleAllCard(int cards);
};
