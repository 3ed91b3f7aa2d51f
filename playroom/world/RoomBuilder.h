#pragma once

namespace engine {
class GameObject;
}

namespace Zerezore3V::RoomBuilder {

// The playroom's room, "Room": a floor of 12 × 10 units centred on the origin with a rug,
// the back and side walls, a table, a toy box, a bed and a shelf along them, and the sun
// that lights it from the front left.
engine::GameObject* BuildRoom();

} // namespace Zerezore3V::RoomBuilder
