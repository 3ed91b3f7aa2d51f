/*
 * Turns two screen points into one of four directions by the angle between them.
 */
#include "foundation/ui/DragDirection.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Direction {

DragDirection::DirectionType DragDirection::Get4Direction(engine::Vector2 start, engine::Vector2 end) {
    // This points against the drag: from (0, 0) to (0, 10) it is (0, -10), an angle of -90, hence
    // Up. Equal points give angle 0 and so Left.
    const engine::Vector2 d = start - end;
    const float a = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    if (a > -135.0f && a <= -45.0f) return DirectionType::Up;
    if (a <= -135.0f || a >= 135.0f) return DirectionType::Right;
    if (a > 45.0f && a < 135.0f) return DirectionType::Down;
    return DirectionType::Left;
}

} // namespace Direction
