#pragma once
#include "engine/core/Scene.h"

namespace newUI::Welcome {

// Builds the welcome scene: its canvas, the manager, the seven pages with
// their controls and the forgotten-details popup, all pages hidden until the
// manager shows one.
void BuildWelcomeScene(engine::Scene scene);

} // namespace newUI::Welcome
