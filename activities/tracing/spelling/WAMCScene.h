#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The scene of the whack-a-mole word cards, WrackAMoleCard: the word on
// display, six holes with their picture cards, the score, the reward count,
// the timer and its time-up panel.
namespace WAMCScene {

void Build(engine::Scene scene);

// The whack-a-mole word cards as the app offers them: their scene, which the
// playroom's quest opens; no game type of the remote configuration names it.
GameModule Module();

} // namespace WAMCScene
