/*
 * Lets callbacks be attached to an object's UI events as data instead of by writing a handler
 * class. Each entry pairs an event type with a callback list, and the handler overrides feed
 * incoming events to a private dispatcher that picks the entries by type. The entries own their
 * callbacks and can be moved but not copied, which shapes how a list is handed over.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystemUnityEvent.h"

#include <vector>

namespace engine {

// The values are written out, so reordering the lines changes no number. They don't follow the
// order in which events occur: Drag is 5, yet BeginDrag is 13.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};
// Pairs each value with its text. A new enumerator needs its pair here as well, since the two
// lists are kept in step by hand.
ENGINE_ENUM_NAMES(EventTriggerType, {EventTriggerType::PointerEnter, "PointerEnter"},
                  {EventTriggerType::PointerExit, "PointerExit"}, {EventTriggerType::PointerDown, "PointerDown"},
                  {EventTriggerType::PointerUp, "PointerUp"}, {EventTriggerType::PointerClick, "PointerClick"},
                  {EventTriggerType::Drag, "Drag"}, {EventTriggerType::Drop, "Drop"},
                  {EventTriggerType::Scroll, "Scroll"}, {EventTriggerType::UpdateSelected, "UpdateSelected"},
                  {EventTriggerType::Select, "Select"}, {EventTriggerType::Deselect, "Deselect"},
                  {EventTriggerType::Move, "Move"},
                  {EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag"},
                  {EventTriggerType::BeginDrag, "BeginDrag"}, {EventTriggerType::EndDrag, "EndDrag"},
                  {EventTriggerType::Submit, "Submit"}, {EventTriggerType::Cancel, "Cancel"})

// Receives every event of the event system on its object and calls the
// callbacks of the entries registered for that event type, in entry order.
// As it handles every kind, it also takes drags and clicks from the
// objects above it.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    // Listeners receive the event data by reference, so they work on the same object as the
    // handler that was called. Copying is ruled out by the base class.
    class TriggerEvent : public UnityEvent<BaseEventData&> {};
    // Move-only because of its callback. An entry whose eventID is never set answers clicks.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    // The live list, not a copy: entries added or changed through it count from the next event on.
    std::vector<Entry>& triggers() { return triggers_; }
    // Replaces the whole list and destroys the old entries with their listeners. As entries can't
    // be copied, the caller has to pass a temporary or std::move its vector.
    void triggers(std::vector<Entry> value) { triggers_ = std::move(value); }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    // This and the next three take the base event data, as they concern the selected object and
    // not a pointer.
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Execute(EventTriggerType id, BaseEventData& eventData);

    // Vector order is call order for entries of the same type.
    std::vector<Entry> triggers_;
};

} // namespace engine
