#pragma once

namespace Zerezore3V {
class InterfaceControl;
}

namespace PlayRoom {

// The 3D playroom's backgrounds as its scene holds them.
namespace RoomBackgrounds {

// Names of our backgrounds, in slot order, as the background configuration lists them.
inline constexpr const char* kNames[] = {"Sky", "Meadow", "Sunset"};

// The room panel's template "Prefabs/RoomPanel" (once per engine).
void RegisterPanel();

// Over the room the scene has built: its background drawn behind the room by a camera of its
// own, with our pictures and their thumbnails; the kept position saver bound to the room's
// container of placed things and its inventory; and the interface's hooks of the background,
// the room panel and the saved positions.
void Build(Zerezore3V::InterfaceControl& hud);

} // namespace RoomBackgrounds
} // namespace PlayRoom
