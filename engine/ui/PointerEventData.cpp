/*
 * Follows the references an event holds to its event system and raycasters, giving null when there
 * is none, and keeps the press history.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const { return eventSystem_.get(); }

GameObject* BaseEventData::selectedObject() const {
    EventSystem* system = eventSystem();
    return system ? system->currentSelectedGameObject() : nullptr;
}

void BaseEventData::selectedObject(GameObject* value) {
    // Passes this event along with the new selection; without an event system the call does
    // nothing.
    if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(value, this);
}

void PointerEventData::pointerPress(GameObject* value) {
    // Pressing A, then B, leaves A as lastPress; setting B again returns early, or lastPress would
    // become B too.
    if (pointerPress_.get() == value) return;
    lastPress_ = pointerPress_;
    pointerPress_ = value;
}

namespace {
Camera* ModuleCamera(const RaycastResult& result) {
    BaseRaycaster* module = result.module.get();
    return module ? module->eventCamera() : nullptr;
}
} // namespace

Camera* PointerEventData::enterEventCamera() const { return ModuleCamera(pointerCurrentRaycast_); }
Camera* PointerEventData::pressEventCamera() const { return ModuleCamera(pointerPressRaycast_); }

} // namespace engine
