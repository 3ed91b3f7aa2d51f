/*
 * Mouse messages pass through two flags: a press sets IsPointerDown unless it starts over the
 * interface, and drag and release do nothing without it. IsDragging then decides whether the
 * release ends a drag or is a click, with pointer-up following either. The virtual handlers lead
 * to Execute, which runs the matching entries.
 */
#include "playroom/room/EventsTriggerAll.h"

#include "playroom/room/RoomPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace EventsAllDemension {

bool EventsTriggerAll::IsPointerOverUIElement() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::PointerEventData data(events);
    data.position(Zerezore3V::RoomPointer::Read().position);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    const int ui = engine::LayerMask::NameToLayer("UI");
    // Any hit counts, not just the topmost one.
    return std::any_of(hits.begin(), hits.end(), [ui](const engine::RaycastResult& hit) {
        return hit.gameObject() && hit.gameObject()->layer() == ui;
    });
}

void EventsTriggerAll::Execute(EventTriggerType id) {
    // Entries that a callback appends wait for the next call. The loop uses indexes because
    // appending to a deque invalidates its iterators.
    const std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (triggers_[i].eventID == id) triggers_[i].callback.Invoke();
    }
}

void EventsTriggerAll::OnPointerExit() {
    if (!IsPointerOverUIElement()) Execute(EventTriggerType::PointerExit);
}

void EventsTriggerAll::OnPointerEnter() {
    if (!IsPointerOverUIElement()) Execute(EventTriggerType::PointerEnter);
}

void EventsTriggerAll::OnMouseDown() {
    IsDragging = false;
    IsPointerDown = false;
    oriPosition = Zerezore3V::RoomPointer::Read().Screen();
    if (IsPointerOverUIElement()) return;
    IsPointerDown = true;
    OnPointerDown();
}

void EventsTriggerAll::OnMouseDrag() {
    if (!IsPointerDown) return;
    if (IsDragging) {
        OnDrag();
        return;
    }
    // A distance of exactly 10 is still a click. The step that crosses the threshold raises only
    // the begin; OnDrag starts with the next.
    if (engine::Vector3::Distance(oriPosition, Zerezore3V::RoomPointer::Read().Screen()) >
        static_cast<float>(m_DragThreshold())) {
        IsDragging = true;
        OnBeginDrag();
    }
}

void EventsTriggerAll::OnMouseUp() {
    if (!IsPointerDown) return;
    if (IsDragging) OnEndDrag();
    else OnPointerClick();
    OnPointerUp();
}

} // namespace EventsAllDemension
