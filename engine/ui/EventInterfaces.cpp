/*
 * Decides which components of an object may receive events and climbs from an object to its
 * parent, as the groundwork for the Execute templates.
 */
#include "engine/ui/EventInterfaces.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ExecuteEvents {

// The cast is unchecked, so the functions for pointer events must be given data that really is a
// PointerEventData.
PointerEventData& AsPointerEvent(BaseEventData& eventData) { return static_cast<PointerEventData&>(eventData); }

namespace detail {

bool IsReceiving(Component* component) {
    if (!component || !component->IsAlive()) return false;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) return behaviour->isActiveAndEnabled();
    return true;
}

// Returns Refs rather than raw pointers, because a handler may destroy a component later in the
// list; Execute skips those that have become null.
std::vector<Ref<Component>> ReceivingComponents(GameObject* target) {
    std::vector<Ref<Component>> out;
    if (!target || !target->IsAlive()) return out;
    target->VisitOwnComponents([&](Component* c) {
        if (dynamic_cast<IEventSystemHandler*>(c) && IsReceiving(c)) out.emplace_back(c);
        return false;
    });
    return out;
}

GameObject* Parent(GameObject* object) {
    Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

} // namespace detail
} // namespace engine::ExecuteEvents
