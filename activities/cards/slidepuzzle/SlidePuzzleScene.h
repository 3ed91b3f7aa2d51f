#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The slide puzzle's scene "SlidePuzzle", its object template and its tile template.
namespace SlidePuzzleScene {

inline constexpr const char* kTemplate = "Games/SlidePuzzle";
inline constexpr const char* kTileTemplate = "Games/SlideTile";

void Build(engine::Scene scene);
void RegisterTemplate();

// The game "SLIDE_PUZZLE" in its own scene.
GameModule Module();

} // namespace SlidePuzzleScene
