#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The claw machine's scene "ClawMachineGame": the machine with its five prize places, the claw
// on its carriage, the joystick and the drop button, the score and the count-down, the tutorial
// button and the hint fingers, the large display of a caught word, the end panel with the coin
// screen, and the back button to the playroom.
namespace ClawMachineScene {

void Build(engine::Scene scene);
// The scene as the app registers it and its game type; the playroom's coin opens it too.
GameModule Module();

} // namespace ClawMachineScene
