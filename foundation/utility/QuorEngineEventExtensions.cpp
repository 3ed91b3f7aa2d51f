/*
 * Connects callbacks to UI events by adding entries to an event trigger or by swapping a button's
 * click event. The Selectable overload wraps its action in a check and hands it to the Component
 * overload, which does the registering.
 */
#include "foundation/utility/QuorEngineEventExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "foundation/utility/QuorSafetyAction.h"

#include <utility>

namespace QuorEngineEventExtensions {

// Each call appends another entry, so registering the same action twice makes it run twice.
void EventTrigger(engine::Component* ui, engine::EventTriggerType eventType, EventAction action) {
    engine::EventTrigger* trigger = ui->gameObject()->GetComponentInParent<engine::EventTrigger>();
    if (!trigger) trigger = ui->gameObject()->AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry entry;
    entry.eventID = eventType;
    entry.callback.AddListener([action = std::move(action)](engine::BaseEventData& data) {
        QuorSafetyAction::SafeInvoke(action, data);
    });
    trigger->triggers().push_back(std::move(entry));
}

void EventTrigger(engine::Selectable* selectable, engine::EventTriggerType eventType, EventAction action) {
    engine::Ref<engine::Selectable> control = selectable;
    // The cast selects the Component overload; without it this function would call itself
    // endlessly.
    EventTrigger(static_cast<engine::Component*>(selectable), eventType,
                 [control, action = std::move(action)](engine::BaseEventData& data) {
                     // Tested at each event, so a control disabled after registration stops
                     // reacting.
                     if (control && control->interactable()) QuorSafetyAction::SafeInvoke(action, data);
                 });
}

void onClick_SetListener(engine::Button* btn, std::function<void()> new_event) {
    // The fresh event must go in first; the other way round new_event would be dropped too.
    btn->onClick(engine::Button::ButtonClickedEvent{});
    btn->onClick().AddListener(std::move(new_event));
}

} // namespace QuorEngineEventExtensions
