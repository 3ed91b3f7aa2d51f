#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/SceneManager.h"

#include <functional>
#include <string>

namespace Zerezore3V {

class Environment3D;
class GameController;

// The 3D playroom's room as its scenes hold it.
namespace PlayroomRoom {

// The room: the furnished floor, its floor, movable and camera-area boxes with the ground
// around them, the four invisible walls, the walkable area, the room camera under its parent,
// the five virtual cameras in VirtualCamType order, the zoom-out anchor, the need spots, the
// playground zone, the zoom control with its zone and the warp to `warpTarget`; the
// controller with the room's cast.
void Build(SceneName warpTarget);

// Registers the playroom's scenes, "ZereZore3V" and "Zerezore3VTutorial" with their warp to the
// classroom, and the classroom "Zerezore3VClassRoom" with its warp back: each the room, then
// `entries` (what the app puts over it).
using RegisterScene = std::function<void(std::string name, engine::SceneManager::SceneBuilder builder)>;
void RegisterScenes(const RegisterScene& registerScene, engine::SceneManager::SceneBuilder entries);

} // namespace PlayroomRoom
} // namespace Zerezore3V
