#pragma once
#include "engine/core/Scene.h"

namespace vorlex {

// The home scene as the app registers it: the home subsystem's scene with the
// parts of later subsystems placed in it (the dictionary's topic bar over the
// mini-chat page's grids, which the page then fills).
void BuildHomeScene(engine::Scene scene);

} // namespace vorlex
