/*
 * Gives the drag code a pointer position in world units; with no main camera the screen position
 * comes back unconverted, still at depth 0.
 */
#include "games/maze/labyrinth/LRPointer.h"

#include "engine/app/Input.h"
#include "engine/graphics/Camera.h"

engine::Vector3 LRPointerWorld() {
    engine::Vector2 point = engine::Input::mousePosition();
    if (engine::Input::touchCount() > 0) point = engine::Input::GetTouch(0).position;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {point.x, point.y, 0.0f};
    const engine::Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
    return {world.x, world.y, 0.0f};
}
