#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace Zerezore3V {

class Environment3D;

// The room's items as its scenes hold them.
namespace RoomItems {

// The fixtures with their stations (the bed for Energy, the toilet for Bladder, the bath for
// Hygiene, the table for Hunger), the carried ball and drum and the seesaw, under the parent;
// the room knows its fixtures and items. Built while the room is live, so that the fixed
// items register their footprints on its grid.
void Build(Environment3D& room, engine::Transform* parent, int itemLayer);

} // namespace RoomItems
} // namespace Zerezore3V
