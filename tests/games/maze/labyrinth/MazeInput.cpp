/*
 * Plays a finger on the maze's head with the mouse: world points become screen points, and the
 * caller's step runs after each change so the game sees it in a frame of its own. A drag starts
 * with Press, which DragAlongRoute makes itself, and lasts until Release.
 */
#include "tests/games/maze/labyrinth/MazeInput.h"

#include "games/maze/labyrinth/LRMoveObject.h"
#include "games/maze/labyrinth/MazeGenerator.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"

namespace maze_testing {

engine::Vector2 Screen(engine::Vector2 world) {
    const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {point.x, point.y};
}

void Press(const std::function<void()>& step) {
    const engine::Vector3 at = engine::Object::FindObjectOfType<LRMoveObject>()->transform()->position();
    engine::Input::SetMousePosition(Screen({at.x, at.y}));
    engine::Input::PressMouseButton(0);
    step();
}

void MoveBy(engine::Vector2 offset, const std::function<void()>& step) {
    // The offset counts from the head's currentPos, not from the pointer's last place.
    const engine::Vector3 at = engine::Object::FindObjectOfType<LRMoveObject>()->currentPos;
    engine::Input::SetMousePosition(Screen({at.x + offset.x, at.y + offset.y}));
    step();
}

void Release(const std::function<void()>& step) {
    engine::Input::ReleaseMouseButton(0);
    step();
}

void DragAlongRoute(int steps, const std::function<void()>& step) {
    Press(step);
    const auto& route = engine::Object::FindObjectOfType<MazeGenerator>()->pathHintList;
    // A negative count takes the whole route; a positive one must not exceed its size, as the
    // index goes unchecked.
    const std::size_t count = steps < 0 ? route.size() : static_cast<std::size_t>(steps);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3 next = route[i].cellObject->transform()->position();
        engine::Input::SetMousePosition(Screen({next.x, next.y}));
        step();
    }
}

} // namespace maze_testing
