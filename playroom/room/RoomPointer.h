#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Zerezore3V {

// The room's pointer this frame: the first touch, or the left mouse button while no
// finger is down.
struct RoomPointer {
    bool pressed = false;
    bool released = false;
    bool held = false;
    engine::Vector2 position;

    static RoomPointer Read();
    engine::Vector3 Screen() const { return {position.x, position.y, 0.0f}; }
    // Whether an interface element of the event system lies under it.
    bool OverUI() const;
};

} // namespace Zerezore3V
