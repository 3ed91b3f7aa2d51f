#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The trampoline's scene, Trampoline: the trampoline with its tap zone and the respawn point, the
// jumper with a model for each character, the word picture with its coins, the camera, and the
// canvas with the clock, the level, the height gauge, the word panel and the speak button.
namespace TrampolineScene {

void Build(engine::Scene scene);

// The trampoline as the app offers it: its scene, which the playroom's quests open.
GameModule Module();

} // namespace TrampolineScene
