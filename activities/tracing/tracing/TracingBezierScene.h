#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The curve tracing scene "TracingBezierGame" (the card games' canvas with the
// tracing scenes' camera, pictures and particles) and its object template
// "Games/TracingBezier": the background, the path drawer, the panel of
// invisible point handles, the drag area with its handle and progress line,
// the demonstration finger and the game component TracingBezierBehaviour.
namespace TracingBezierScene {

inline constexpr const char* kTemplate = "Games/TracingBezier";

void Build(engine::Scene scene);

// Registers the game's object template under its name.
void RegisterTemplates();

// The curve tracing game as the app offers it: type "TRACING_BEZIER" in its scene.
GameModule Module();

} // namespace TracingBezierScene
