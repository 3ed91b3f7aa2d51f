#pragma once
#include "engine/core/Scene.h"

// The scene "RepeatGame" of the repeat-after-me game: the stage with its
// virtual cameras, the mascots and the interface.
namespace RepeatGameScene {

void Build(engine::Scene scene);

} // namespace RepeatGameScene
