#pragma once
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Onboarding {

class DatePickerPanel;

// The month-and-year picker panel under parent, hidden; the onboarding's age
// page and the profile panel of the home scene each hold one.
DatePickerPanel* BuildDatePicker(engine::Transform* parent);

// Builds the onboarding scene: its canvas, the manager and every page with
// its controls, all pages hidden until the manager shows one.
void BuildOnboardingScene(engine::Scene scene);

} // namespace Onboarding
