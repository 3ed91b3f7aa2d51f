/*
 * Turns pointer events into physical motion. A press stores where the object was grabbed, each
 * drag event then sets a velocity towards the pointer, and the release ends the drag with a push.
 * Presses and releases come through the engine's mouse handler, drags and clicks through the event
 * trigger that Init subscribes to.
 */
#include "playroom/room/flat/DemoDragAndDrop.h"

#include "playroom/room/EventsTriggerAll.h"
#include "playroom/room/RoomPointer.h"

#include "foundation/utility/QuorFunction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace PlayRoom {

using EventsAllDemension::EventsTriggerAll;
using EventsAllDemension::EventTriggerType;

EventsTriggerAll* DemoDragAndDrop::m_EventsTrigger2D() {
    if (!_m_EventsTrigger2D) _m_EventsTrigger2D = QuorFunction::GetComponentExtensions<EventsTriggerAll>(this, true);
    return _m_EventsTrigger2D.get();
}

void DemoDragAndDrop::Init() {
    dragging = false;
    interactable = true;
    if (transform()->childCount() > 0) m_Core = transform()->GetChild(0);
    m_Rigidbody = GetComponent<engine::Rigidbody2D>();
    m_Collider = GetComponent<engine::Collider2D>();
    m_ColliderList.clear();
    for (engine::Collider2D* collider : GetComponents<engine::Collider2D>()) m_ColliderList.emplace_back(collider);
    m_EventsTrigger2D()->AddEventTrigger(EventTriggerType::Drag, this, [this] { OnDrag(); });
    m_EventsTrigger2D()->AddEventTrigger(EventTriggerType::PointerClick, this, [this] { OnMouseClick(); });
}

engine::Vector2 DemoDragAndDrop::PointerWorldPoint() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return engine::Vector2(camera->ScreenToWorldPoint(Zerezore3V::RoomPointer::Read().Screen()));
}

engine::Vector2 DemoDragAndDrop::GetOffsetPosition() const {
    return engine::Vector2(transform()->localPosition()) + _refPosition;
}

void DemoDragAndDrop::OnMouseDown() {
    if (!interactable) return;
    isClicked = true;
    _refPosition = PointerWorldPoint() - engine::Vector2(transform()->localPosition());
    MouseDownAction.Invoke();
}

void DemoDragAndDrop::OnDrag() {
    if (!interactable) return;
    dragging = true;
    isPlayInitEvent = false;
    UpdateDragPosition();
}

void DemoDragAndDrop::UpdateDragPosition() {
    // The velocity is set afresh from the remaining distance, so the object slows as it nears the
    // pointer. With force 10, an object at (1, 0) grabbed at (1.5, 0) and a pointer now at (3, 0),
    // the grabbed point is 1.5 away and the velocity is 15 to the right.
    if (m_Rigidbody) m_Rigidbody->velocity(force * (PointerWorldPoint() - GetOffsetPosition()));
}

void DemoDragAndDrop::OnMouseUp() {
    if (!interactable) return;
    isClicked = false;
    // A press without a drag ends here: there is no push, and neither EndDragAction nor
    // MouseUpAction is invoked.
    if (!dragging) return;
    dragging = false;
    // Listeners of EndDragAction run before the push, those of MouseUpAction after it.
    EndDragAction.Invoke();
    UpdateMouseUpForce();
    MouseUpAction.Invoke();
}

void DemoDragAndDrop::UpdateMouseUpForce() {
    if (!m_Rigidbody) return;
    const engine::Vector2 offset = GetOffsetPosition();
    // Applied at the grabbed point, so an off-centre push can also turn a body whose rotation is
    // not frozen.
    m_Rigidbody->AddForceAtPosition(kReleaseForce * (PointerWorldPoint() - offset), offset);
}

void DemoDragAndDrop::OnMouseClick() {
    if (interactable) MouseClickAction.Invoke();
}

engine::Vector2 DemoDragAndDrop::getBoundSize() const {
    if (!m_Collider) return {};
    return engine::Vector2(m_Collider->bounds().size());
}

engine::Vector3 DemoDragAndDrop::getCorePosition() const {
    return m_Core ? m_Core->position() : transform()->position();
}

} // namespace PlayRoom
