#pragma once
#include "engine/core/Scene.h"

// The dot tracing scene "TracingGame" (the card games' canvas with a main
// camera whose world units the letters' dots are given in, and the guide and
// finish pictures and finish particles in front of it) and its object
// template "Games/Tracing": the tracing area, the arrow, the tracing handler
// with its dot, stroke, line and hint templates, and the game component DrawActivity.
namespace TracingScene {

inline constexpr const char* kTemplate = "Games/Tracing";

void Build(engine::Scene scene);

// Registers the game's object template under its name.
void RegisterTemplates();

} // namespace TracingScene
