#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <deque>
#include <functional>

namespace EventsAllDemension {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 6,
    EndDrag = 7
};

// Turns the pointer on its object's colliders into callbacks registered per event type: a
// press that moves more than ten pixels before its release is a drag (begin, a step every
// later frame, end), one that does not a click; a press over the interface raises nothing.
class EventsTriggerAll : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        engine::Event<> callback;
    };

    // Whether the pointer is over an element of the interface: a hit of the event system on
    // an object of the layer "UI".
    static bool IsPointerOverUIElement();

    int m_DragThreshold() const { return 10; }
    std::deque<Entry>& triggers() { return triggers_; }
    bool IsDragging = false;
    bool IsPointerDown = false;

    // A new entry for the event type with the action, which leaves it with its owner.
    template <typename Owner>
    void AddEventTrigger(EventTriggerType id, const Owner* owner, std::function<void()> action) {
        triggers_.emplace_back().eventID = id;
        triggers_.back().callback.Add(owner, std::move(action));
    }
    // Runs the entries of the type in their order, as many as there were when it started.
    void Execute(EventTriggerType id);

    virtual void OnBeginDrag() { Execute(EventTriggerType::BeginDrag); }
    virtual void OnDrag() { Execute(EventTriggerType::Drag); }
    virtual void OnEndDrag() { Execute(EventTriggerType::EndDrag); }
    virtual void OnPointerDown() { Execute(EventTriggerType::PointerDown); }
    virtual void OnPointerUp() { Execute(EventTriggerType::PointerUp); }
    virtual void OnPointerClick() { Execute(EventTriggerType::PointerClick); }
    virtual void OnPointerExit();
    virtual void OnPointerEnter();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseEnter() override { OnPointerEnter(); }
    void OnMouseExit() override { OnPointerExit(); }

private:
    // A deque keeps the entries in place while a callback appends more.
    std::deque<Entry> triggers_;
    engine::Vector3 oriPosition;
};

} // namespace EventsAllDemension
