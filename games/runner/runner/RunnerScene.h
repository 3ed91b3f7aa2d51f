#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The runner scene "RunningGame": the scenery, the ground, the runner with
// its magnet and jetpack, the course's parades (object templates of their
// own), the stamina bar, the coin counter, the collected-items panel, the
// play panel with the item strip, and the activity object "ActivityPanel".
namespace RunnerScene {

inline constexpr int kParadesOfAKind = 9;

void Build(engine::Scene scene);
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace RunnerScene
