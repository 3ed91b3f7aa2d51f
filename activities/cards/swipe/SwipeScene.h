#pragma once
#include "engine/core/Scene.h"

// The swipe game's scene "SwipeGame" and its object template.
namespace SwipeScene {

inline constexpr const char* kTemplate = "Games/Swipe";

void Build(engine::Scene scene);
void RegisterTemplate();

} // namespace SwipeScene
