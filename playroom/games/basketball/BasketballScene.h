#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The basketball game's scene, Basketball: the court with the board (its hoop and net) above the
// far end, the ball at the thrower's place, the ball boy beside it, the camera behind the ball, and
// the canvas with the clock, the score, the balance, the three skills, the count-down, the end
// panels and the tutorial's hints.
namespace BasketballScene {

void Build(engine::Scene scene);

// The basketball game as the app offers it: its scene, which the playroom's quests and a home
// cell of the type "BASKETBALL" open.
GameModule Module();

} // namespace BasketballScene
