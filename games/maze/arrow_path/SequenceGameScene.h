#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The arrow path game's scene "SequenceGame": the board with its camera, wall
// strips, vehicle ghost and markers, the arrow buttons with Start and Reset,
// the queue strip and counter, the round panel, the start popup, the
// collected-item panel, the cheering pop-ups, the introduction overlay, the
// manager and the activity object "ActivityPanel". The vehicles, obstacles,
// items, tiles, backgrounds and markers are object templates of their own.
namespace SequenceGameScene {

void Build(engine::Scene scene);

// Registers the board pieces' templates under their names ("SequenceGame/…").
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace SequenceGameScene
