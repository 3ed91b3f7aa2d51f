#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The labyrinth scene "LabyrinthGame": the camera over the maze, the
// character with its draggable head and neck line, the guide finger, the
// screen's panels (the input blocker, the item panel, the reset button, the
// item popup), the manager and the activity object "ActivityPanel". The cell,
// the goal's item and the item panel's entries are object templates.
namespace LabyrinthScene {

inline constexpr const char* kCell = "Labyrinth/Cell";
inline constexpr const char* kItem = "Labyrinth/Item";
inline constexpr const char* kItemBackground = "Labyrinth/ItemBackground";
inline constexpr const char* kItemImage = "Labyrinth/ItemImage";

void Build(engine::Scene scene);

// Registers the cell's, the item's and the item panel's entry templates under their names.
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace LabyrinthScene
