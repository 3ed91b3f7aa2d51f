#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
class Button;
class Component;
class Selectable;
} // namespace engine

// Event wiring for UI elements.
namespace QuorEngineEventExtensions {

using EventAction = std::function<void(engine::BaseEventData&)>;

// Adds an entry for eventType calling action to the event trigger of the
// element or its nearest ancestor, adding a trigger to the element when there
// is none.
void EventTrigger(engine::Component* ui, engine::EventTriggerType eventType, EventAction action);
// The same, but the action runs only while the control is interactable.
void EventTrigger(engine::Selectable* selectable, engine::EventTriggerType eventType, EventAction action);

// Replaces the button's click event by a new one holding only new_event;
// every earlier listener, those of the scene included, is dropped.
void onClick_SetListener(engine::Button* btn, std::function<void()> new_event);

// The first T under the pointer below the current element: the hits of all
// raycasters, topmost first, skipping the selected object and those in
// `ignores`; T is looked for on each hit's own object only.
template <typename T>
T* GetComponentNextLayer(engine::PointerEventData& eventData, const std::vector<engine::GameObject*>& ignores = {}) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return nullptr;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(eventData, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* object = hit.gameObject();
        if (!object || object == system->currentSelectedGameObject()) continue;
        if (std::find(ignores.begin(), ignores.end(), object) != ignores.end()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace QuorEngineEventExtensions
