#pragma once
#include "engine/math/Vector2.h"

#include <functional>

// A finger on the labyrinth's head through the engine's input, one frame a move; `step`
// runs one frame.
namespace maze_testing {

// The screen point of a world point.
engine::Vector2 Screen(engine::Vector2 world);
// Pressed on the head.
void Press(const std::function<void()>& step);
// Moved to an offset of the head's current cell's centre.
void MoveBy(engine::Vector2 offset, const std::function<void()>& step);
void Release(const std::function<void()>& step);
// Pressed and dragged along the first `steps` cells of the route (all of it for -1), held.
void DragAlongRoute(int steps, const std::function<void()>& step);

} // namespace maze_testing
