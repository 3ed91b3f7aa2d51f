#include "games/maze/labyrinth/LineScript.h"

#include "engine/app/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/LineRenderer.h"

namespace {

engine::Vector2 PointerWorld() {
    const engine::Vector2 point = engine::Input::mousePosition();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return point;
    const engine::Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
    return {world.x, world.y};
}

} // namespace

void LineScript::Update() {
    if (!lineRend) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        startmousePos = PointerWorld();
        lineRend->SetPosition(0, {startmousePos.x, startmousePos.y, 0.0f});
    }
    if (engine::Input::GetMouseButton(0)) {
        mousePos = PointerWorld();
        lineRend->SetPosition(1, {mousePos.x, mousePos.y, 0.0f});
        distance = (mousePos - startmousePos).magnitude();
    }
}
