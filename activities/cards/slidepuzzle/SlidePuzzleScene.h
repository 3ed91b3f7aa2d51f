#pragma once
#include "engine/core/Scene.h"

// The slide puzzle's scene "SlidePuzzle", its object template and its tile template.
namespace SlidePuzzleScene {

inline constexpr const char* kTemplate = "Games/SlidePuzzle";
inline constexpr const char* kTileTemplate = "Games/SlideTile";

void Build(engine::Scene scene);
void RegisterTemplate();

} // namespace SlidePuzzleScene
