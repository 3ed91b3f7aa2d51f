#include "foundation/ui/DragPassThrough.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace {

// The first component of kind T, on the hit object itself, among the UI hits
// under the pointer (topmost first), passing over the selected object, the
// objects to ignore and the asking component's own object, which would
// otherwise hand the event back to itself without end.
template <typename T>
T* NextLayer(engine::PointerEventData& eventData, const std::vector<engine::Ref<engine::GameObject>>* ignores,
             const engine::GameObject* self) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return nullptr;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(eventData, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* object = hit.gameObject();
        if (!object || object == self || object == system->currentSelectedGameObject()) continue;
        if (ignores && std::any_of(ignores->begin(), ignores->end(),
                                   [object](const engine::Ref<engine::GameObject>& g) { return g.get() == object; }))
            continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace

template <typename Handler>
void DragPassThrough::Pass(engine::PointerEventData& eventData, void (Handler::*send)(engine::PointerEventData&)) {
    if (Handler* next = NextLayer<Handler>(eventData, Ignores(), gameObject())) (next->*send)(eventData);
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
    ignores.emplace_back(gameObject());
    ignores.emplace_back(transform()->GetChild(0)->gameObject());
}
