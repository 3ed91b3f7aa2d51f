#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The soccer game's scene, SoccerGame: the pitch with the goal, its net and the keeper between
// its limits, the ball on its spot, Pira and Dovo beside it, the camera behind the ball, and the
// canvas with the clock, the score, the balance, the five skills, the count-down and the end panel.
namespace SoccerScene {

void Build(engine::Scene scene);

// The soccer game as the app offers it: its scene, which the playroom's quests open.
GameModule Module();

} // namespace SoccerScene
