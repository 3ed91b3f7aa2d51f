#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The whack-a-mole scene "WhackAMole": the board of hole slots with their hole
// variants and moles, the gem counter, the level badges and countdown digits,
// the bonus panel, the 3-2-1 countdown, the home skip button and the activity
// object "ActivityPanel" whose wrapper creates the game's template.
namespace WhackAMoleScene {

inline constexpr const char* kTemplate = "Games/WhackAMole";

void Build(engine::Scene scene);

// Registers the game's object template under its name.
void RegisterTemplates();

// The game as the app offers it: its scene, its game type and its template.
GameModule Module();

} // namespace WhackAMoleScene
