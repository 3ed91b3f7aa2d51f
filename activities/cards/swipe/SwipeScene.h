#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The swipe game's scene "SwipeGame" and its object template.
namespace SwipeScene {

inline constexpr const char* kTemplate = "Games/Swipe";

void Build(engine::Scene scene);
void RegisterTemplate();

// The game "SWIPE" in its own scene.
GameModule Module();

} // namespace SwipeScene
