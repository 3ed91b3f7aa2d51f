/*
 * Relays four kinds of drag event to a lower handler of the same interface: each event method
 * names the matching member function, and Pass does the lookup and the call. The lookup is made
 * afresh for each event, so no target is remembered between the start of a drag and its end.
 */
#include "foundation/ui/DragPassThrough.h"

#include "foundation/utility/QuorEngineEventExtensions.h"

namespace {

// The objects to pass over: the listed ones and the asking component's own
// object, which would otherwise hand the event back to itself without end.
std::vector<engine::GameObject*> Skipped(const std::vector<engine::Ref<engine::GameObject>>* ignores,
                                         engine::GameObject* self) {
    std::vector<engine::GameObject*> skipped{self};
    // Empty references in the list are left out.
    if (ignores)
        for (const engine::Ref<engine::GameObject>& g : *ignores)
            if (g) skipped.push_back(g.get());
    return skipped;
}

} // namespace

// Handler is deduced from the member function passed in, so the type searched for and the method
// called cannot differ.
template <typename Handler>
void DragPassThrough::Pass(engine::PointerEventData& eventData, void (Handler::*send)(engine::PointerEventData&)) {
    if (Handler* next = QuorEngineEventExtensions::GetComponentNextLayer<Handler>(eventData, Skipped(Ignores(), gameObject())))
        (next->*send)(eventData);
}

void DragPassThrough::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    Pass(eventData, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void DragPassThrough::OnBeginDrag(engine::PointerEventData& eventData) {
    Pass(eventData, &engine::IBeginDragHandler::OnBeginDrag);
}

void DragPassThrough::OnEndDrag(engine::PointerEventData& eventData) {
    Pass(eventData, &engine::IEndDragHandler::OnEndDrag);
}

void DragPassThrough::OnDrag(engine::PointerEventData& eventData) { Pass(eventData, &engine::IDragHandler::OnDrag); }

void ControlTouch::Start() {
    // Appended, so entries already in the list stay.
    ignores.emplace_back(gameObject());
    ignores.emplace_back(transform()->GetChild(0)->gameObject());
}
