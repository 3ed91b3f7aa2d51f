/*
 * Keeps the list of enabled event systems, changes the selection and gathers raycast hits.
 * OnEnable appends a system to the shared list and the front entry is the current one, so Update
 * runs the input module for that system alone. The input module calls back into RaycastAll for
 * hits and into SetSelectedGameObject when a press changes the selection.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled event systems; the first is the current one.
std::vector<EventSystem*>& Systems() {
    // A function-local static is constructed on first use, so it does not depend on the
    // initialization order of other source files.
    static std::vector<EventSystem*> systems;
    return systems;
}

} // namespace

EventSystem::EventSystem() : inputModule_(*this) {}

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::current(EventSystem* value) {
    auto& systems = Systems();
    auto it = std::find(systems.begin(), systems.end(), value);
    // A null or disabled system is not in the list, and the current one then stays in place.
    if (it == systems.end()) return;
    systems.erase(it);
    systems.insert(systems.begin(), value);
}

void EventSystem::ResetStatics() {
    Systems().clear();
    BaseRaycaster::ClearRegistry();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    // Exit and deselect events go out before this system leaves the list, so their handlers still
    // find it there.
    inputModule_.ClearPointers();
    SetSelectedGameObject(nullptr);
    std::erase(Systems(), this);
}

void EventSystem::Update() {
    if (current() == this) inputModule_.Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // A select or deselect handler that changes the selection again ends up here; letting it
    // through would nest one change inside another.
    if (selectionGuard_) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                        " while already selecting an object.");
        return;
    }
    if (selected == currentSelected_.get()) return;
    selectionGuard_ = true;
    BaseEventData fallback(this);
    BaseEventData& data = pointer ? *pointer : fallback;
    // Deselect handlers still see the old object as the selection, while select handlers below
    // already see the new one.
    ExecuteEvents::Execute(currentSelected_.get(), data, ExecuteEvents::deselectHandler);
    currentSelected_ = selected;
    ExecuteEvents::Execute(selected, data, ExecuteEvents::selectHandler);
    selectionGuard_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) { SetSelectedGameObject(selected, nullptr); }

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    PointerEventData* pointer = inputModule_.GetLastPointerEventData(pointerId);
    return pointer && pointer->pointerEnter();
}

bool EventSystem::IsTopmostHitOnLayer(Vector2 screenPosition, int32_t layer) {
    // A temporary pointer carries the position, so the input module's own pointers are not touched
    // by the query.
    PointerEventData data(this);
    data.position(screenPosition);
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return !results.empty() && results.front().gameObject() && results.front().gameObject()->layer() == layer;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    // Works on a copy, so a raycaster joining or leaving the registry during Raycast cannot
    // invalidate the loop.
    std::vector<Ref<BaseRaycaster>> raycasters(BaseRaycaster::GetRaycasters().begin(),
                                               BaseRaycaster::GetRaycasters().end());
    for (const Ref<BaseRaycaster>& raycaster : raycasters)
        if (raycaster && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, raycastResults);
    // The stable sort keeps hits that compare equal in the order in which the raycasters added
    // them.
    std::stable_sort(raycastResults.begin(), raycastResults.end(), BaseRaycaster::RaycastComparer);
}


namespace {

// The variable exists for its initializer, which registers the reset hook during static
// initialization.
[[maybe_unused]] const bool eventSystemRegistered =
    EngineServices::Register({.name = "EventSystem", .order = 110, .reset = &EventSystem::ResetStatics});

} // namespace

} // namespace engine
