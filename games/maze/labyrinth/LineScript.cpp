/*
 * Stretches a line from where button 0 goes down to the pointer while it is held, keeping the
 * length in distance.
 */
#include "games/maze/labyrinth/LineScript.h"
#include "games/maze/labyrinth/LRPointer.h"

#include "engine/app/Input.h"
#include "engine/media/components/LineRenderer.h"

void LineScript::Update() {
    if (!lineRend) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 at = LRPointerWorld();
        startmousePos = {at.x, at.y};
        lineRend->SetPosition(0, {startmousePos.x, startmousePos.y, 0.0f});
    }
    // Also true in the frame of the press, when both points coincide and distance is 0.
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 at = LRPointerWorld();
        mousePos = {at.x, at.y};
        lineRend->SetPosition(1, {mousePos.x, mousePos.y, 0.0f});
        distance = (mousePos - startmousePos).magnitude();
    }
}
