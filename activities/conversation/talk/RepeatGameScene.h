#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The scene "RepeatGame" of the repeat-after-me game: the stage with its
// virtual cameras, the mascots and the interface.
namespace RepeatGameScene {

void Build(engine::Scene scene);
// The repeat-after-me game as the app offers it: game key "REPEAT_GAME" in its own scene, without a template.
GameModule Module();

} // namespace RepeatGameScene
