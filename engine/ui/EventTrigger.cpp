/*
 * Funnels the event handlers into one dispatch: each On... method passes its own event type and
 * the event data to Execute, which scans the entry list and invokes the callbacks whose eventID
 * matches. The handlers keep no state of their own, so what happens on an event depends only on
 * the entries present at that moment.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

// Several entries may share one type and all of them run; with no match the event is dropped
// silently. Pointer events arrive here as their base type, so a listener that needs the position
// has to cast the data back to PointerEventData.
void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    // By index: a callback may add or remove entries.
    for (std::size_t i = 0; i < triggers_.size(); ++i)
        if (triggers_[i].eventID == id) triggers_[i].callback.Invoke(eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& d) { Execute(EventTriggerType::PointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Execute(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Execute(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Execute(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Execute(EventTriggerType::PointerClick, d); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    Execute(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) { Execute(EventTriggerType::BeginDrag, d); }
void EventTrigger::OnDrag(PointerEventData& d) { Execute(EventTriggerType::Drag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Execute(EventTriggerType::EndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Execute(EventTriggerType::Drop, d); }
void EventTrigger::OnScroll(PointerEventData& d) { Execute(EventTriggerType::Scroll, d); }
void EventTrigger::OnUpdateSelected(BaseEventData& d) { Execute(EventTriggerType::UpdateSelected, d); }
void EventTrigger::OnSelect(BaseEventData& d) { Execute(EventTriggerType::Select, d); }
void EventTrigger::OnDeselect(BaseEventData& d) { Execute(EventTriggerType::Deselect, d); }
void EventTrigger::OnSubmit(BaseEventData& d) { Execute(EventTriggerType::Submit, d); }

} // namespace engine
