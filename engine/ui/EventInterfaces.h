#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class BaseEventData;
class Component;
class GameObject;
class PointerEventData;

// The handler interfaces of the event system. A component that implements one
// receives that event when it is sent to its object (see ExecuteEvents).
// Every interface derives virtually from IEventSystemHandler, so one component
// may implement any number of them.
struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};

struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
struct ISubmitHandler : virtual IEventSystemHandler {
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
struct IUpdateSelectedHandler : virtual IEventSystemHandler {
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

// Sends events to the handlers on objects:
//     ExecuteEvents::Execute(target, eventData, ExecuteEvents::dragHandler);
// A handler receives the event when its component is a behaviour that is
// active and enabled, or any other component. Handlers are collected before
// any is called, so a handler may change the object tree.
namespace ExecuteEvents {

template <typename T>
using EventFunction = void (*)(T* handler, BaseEventData& eventData);

// The event data of a pointer event, from the base type the functions take.
PointerEventData& AsPointerEvent(BaseEventData& eventData);

inline void pointerEnterHandler(IPointerEnterHandler* h, BaseEventData& d) { h->OnPointerEnter(AsPointerEvent(d)); }
inline void pointerExitHandler(IPointerExitHandler* h, BaseEventData& d) { h->OnPointerExit(AsPointerEvent(d)); }
inline void pointerDownHandler(IPointerDownHandler* h, BaseEventData& d) { h->OnPointerDown(AsPointerEvent(d)); }
inline void pointerUpHandler(IPointerUpHandler* h, BaseEventData& d) { h->OnPointerUp(AsPointerEvent(d)); }
inline void pointerClickHandler(IPointerClickHandler* h, BaseEventData& d) { h->OnPointerClick(AsPointerEvent(d)); }
inline void initializePotentialDrag(IInitializePotentialDragHandler* h, BaseEventData& d) {
    h->OnInitializePotentialDrag(AsPointerEvent(d));
}
inline void beginDragHandler(IBeginDragHandler* h, BaseEventData& d) { h->OnBeginDrag(AsPointerEvent(d)); }
inline void dragHandler(IDragHandler* h, BaseEventData& d) { h->OnDrag(AsPointerEvent(d)); }
inline void endDragHandler(IEndDragHandler* h, BaseEventData& d) { h->OnEndDrag(AsPointerEvent(d)); }
inline void dropHandler(IDropHandler* h, BaseEventData& d) { h->OnDrop(AsPointerEvent(d)); }
inline void scrollHandler(IScrollHandler* h, BaseEventData& d) { h->OnScroll(AsPointerEvent(d)); }
inline void selectHandler(ISelectHandler* h, BaseEventData& d) { h->OnSelect(d); }
inline void deselectHandler(IDeselectHandler* h, BaseEventData& d) { h->OnDeselect(d); }
inline void submitHandler(ISubmitHandler* h, BaseEventData& d) { h->OnSubmit(d); }
inline void updateSelectedHandler(IUpdateSelectedHandler* h, BaseEventData& d) { h->OnUpdateSelected(d); }

namespace detail {
// The components of target that may receive events, in component order.
std::vector<Ref<Component>> ReceivingComponents(GameObject* target);
bool IsReceiving(Component* component);
GameObject* Parent(GameObject* object);
} // namespace detail

// Calls the handler of every receiving component of target that implements
// T; true when there was at least one. Nothing for a null target.
template <typename T>
bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<T> functor) {
    bool handled = false;
    for (const Ref<Component>& component : detail::ReceivingComponents(target)) {
        if (!component) continue;
        if (T* handler = dynamic_cast<T*>(component.get())) {
            functor(handler, eventData);
            handled = true;
        }
    }
    return handled;
}

// True when a receiving component of the object implements T.
template <typename T>
bool CanHandleEvent(GameObject* object) {
    for (const Ref<Component>& component : detail::ReceivingComponents(object))
        if (dynamic_cast<T*>(component.get())) return true;
    return false;
}

// The object itself or its nearest parent that can handle T; null when none.
template <typename T>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* object = root; object; object = detail::Parent(object))
        if (CanHandleEvent<T>(object)) return object;
    return nullptr;
}

// Sends the event to the nearest object up the parents that handles it and
// returns that object (null when none did).
template <typename T>
GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<T> functor) {
    for (GameObject* object = root; object; object = detail::Parent(object))
        if (Execute<T>(object, eventData, functor)) return object;
    return nullptr;
}

} // namespace ExecuteEvents
} // namespace engine
