#pragma once
#include "engine/core/Scene.h"

// The scene of the whack-a-mole word cards, WrackAMoleCard: the word on
// display, six holes with their picture cards, the score, the reward count,
// the timer and its time-up panel.
namespace WAMCScene {

void Build(engine::Scene scene);

} // namespace WAMCScene
