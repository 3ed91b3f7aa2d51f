#pragma once
#include "learning/GameModule.h"

#include <vector>

namespace vorlex {

// Every game of the app: one module for each scene a game owns and for each
// game played inside the video lesson, the dormant ones among them.
const std::vector<GameModule>& GameTable();

// Registers each module's object templates and the builder of the scene it owns.
void RegisterGames();

} // namespace vorlex
