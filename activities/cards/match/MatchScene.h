#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The match scene "MatchGame" of the memory-pair and connect-node games: its
// camera and canvas (world units of the camera's view, which the tiles'
// connecting range is measured in), the board with its grids and the scene's
// cards, the rows of slots, the loader, the game state and the activity
// object that creates the match template.
namespace MatchScene {

inline constexpr const char* kMatchTemplate = "Games/MatchCard";
inline constexpr const char* kTileTemplate = "Games/MatchCard/Tile";

void Build(engine::Scene scene);

// Registers the match template and its parts under their names.
void RegisterTemplates();

// The two games as the app offers them: their one scene, their game types and their template.
GameModule Module();

} // namespace MatchScene
