#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The treasure hunt's scene "TreasureHunt" and its game template
// "Games/TreasureHunt" (with the templates of a treasure, a hint, a hint
// separator and a page).
namespace TreasureHuntScene {

inline constexpr const char* kGameTemplate = "Games/TreasureHunt";

void Build(engine::Scene scene);
// Registers the game's templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene, its game type and its template,
// which a live class creates too.
GameModule Module();

} // namespace TreasureHuntScene
