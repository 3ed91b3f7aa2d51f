#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"

// The rocket drive scene "RocketDrive": the camera that follows the vehicle,
// the vehicle with its flame and its target marker, the endless ground, the
// ring of word items and obstacle slots, the three worlds (car, boat, space)
// with their characters, obstacles and traps (object templates of their own),
// the pickup bar, the chosen words' panel, the introduction dialog, the
// joystick and the activity object "ActivityPanel".
namespace RocketDriveScene {

void Build(engine::Scene scene);
void RegisterTemplates();

// The game as the app offers it: its scene and its game type.
GameModule Module();

} // namespace RocketDriveScene
