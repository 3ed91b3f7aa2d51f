/*
 * Reduces touch and mouse to one pointer state, read afresh by each call to Read, and tests that
 * pointer's position against the interface.
 */
#include "playroom/room/RoomPointer.h"

#include "engine/app/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Zerezore3V {

RoomPointer RoomPointer::Read() {
    RoomPointer pointer;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        pointer.position = touch.position;
        pointer.pressed = touch.phase == engine::TouchPhase::Began;
        // A cancelled touch counts as released, so a drag the system breaks off still ends.
        pointer.released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        // True from the first frame of the touch, together with pressed, and false on the frame it
        // is released.
        pointer.held = !pointer.released;
        return pointer;
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    pointer.position = {mouse.x, mouse.y};
    pointer.pressed = engine::Input::GetMouseButtonDown(0);
    pointer.released = engine::Input::GetMouseButtonUp(0);
    pointer.held = engine::Input::GetMouseButton(0);
    return pointer;
}

bool RoomPointer::OverUI() const {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system there is no interface to hit.
    if (!events) return false;
    engine::PointerEventData data(events);
    data.position(position);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return !hits.empty();
}

} // namespace Zerezore3V
