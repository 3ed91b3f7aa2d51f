#pragma once
#include "engine/core/Scene.h"

namespace Onboarding {

// Builds the onboarding scene: its canvas, the manager and every page with
// its controls, all pages hidden until the manager shows one.
void BuildOnboardingScene(engine::Scene scene);

} // namespace Onboarding
