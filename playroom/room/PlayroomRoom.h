#pragma once
#include "engine/core/SceneManager.h"

#include <functional>
#include <string>

namespace Zerezore3V {

class Environment3D;
class GameController;

// The 3D playroom's room as its scenes hold it.
namespace PlayroomRoom {

// The room: the furnished floor, its floor, movable and camera-area boxes with the ground
// around them, the four invisible walls, the room camera under its parent, the five virtual
// cameras in VirtualCamType order, the zoom-out anchor, the need spots and the playground
// zone; the controller with the remembered character and a second one beside it.
void Build();

// Registers the playroom's scenes, "ZereZore3V" and "Zerezore3VTutorial": each the room,
// then `entries` (what the app puts over it).
using RegisterScene = std::function<void(std::string name, engine::SceneManager::SceneBuilder builder)>;
void RegisterScenes(const RegisterScene& registerScene, engine::SceneManager::SceneBuilder entries);

} // namespace PlayroomRoom
} // namespace Zerezore3V
