#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

namespace Direction {

// Classifies a drag into one of four directions (screen y up).
class DragDirection : public engine::MonoBehaviour {
public:
    enum class DirectionType { Left = 0, Right = 1, Up = 2, Down = 3, UpLeft = 4, UpRight = 5, DownLeft = 6, DownRight = 7 };

    // Up, Right, Down or Left by the angle of start - end; exact diagonals
    // lean to Right (both right-hand ones), Up (up-left) and Left (down-left).
    static DirectionType Get4Direction(engine::Vector2 start, engine::Vector2 end);
};

} // namespace Direction
