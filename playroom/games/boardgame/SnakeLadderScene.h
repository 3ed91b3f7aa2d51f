#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The board game's scene, SnakeLadder: the board of 50 cells with its ladders and snakes, the
// mascots' pieces and the bot's, the physics dice on its ground and zone, the three virtual
// cameras, and the canvas of the roll, the subtitle, the item pop-up, the tutorial, the end panel
// and the coins.
namespace SnakeLadderScene {

void Build(engine::Scene scene);

// The board game as the app offers it: its scene, which the playroom's quest opens.
GameModule Module();

} // namespace SnakeLadderScene
