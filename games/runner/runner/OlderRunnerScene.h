#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The older runner's scene "RunningGame2", the second scene the start-up draws for the runner's
// game type: the scenery, the ground and two one-way platforms, the runner, the spawner with its
// release points and templates (an obstacle, a word item, the three themes' traps), the bar of
// words collected, the collected-items panel, the how-to-play hint, the play panel with the word
// strip, and the activity object "ActivityPanel".
namespace OlderRunnerScene {

void Build(engine::Scene scene);
void RegisterTemplates();

GameModule Module();

} // namespace OlderRunnerScene
