#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystemInputModule.h"

#include <cstdint>
#include <vector>

namespace engine {

class BaseEventData;
class PointerEventData;

// The scene's event system: the selected object, the drag threshold, and the
// pointer input of every frame. Its Update runs the input module, which reads
// Input (mouse buttons, pointer position, scroll, touches and the Return key)
// and sends the pointer, drag, selection and submit events. Only the current
// event system (the first one enabled) processes input.
class EventSystem : public MonoBehaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();
    // Makes an enabled event system the current one.
    static void current(EventSystem* value);

    GameObject* currentSelectedGameObject() const { return currentSelected_.get(); }
    // Sends deselect to the previous selection and select to the new one. A
    // call made while a selection change is running is refused with an error.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer);
    void SetSelectedGameObject(GameObject* selected);
    // True while a selection change is sending its events.
    bool alreadySelecting() const { return selectionGuard_; }

    // Pixels a pointer must move from its press before a drag begins.
    int32_t pixelDragThreshold() const { return pixelDragThreshold_; }
    void pixelDragThreshold(int32_t value) { pixelDragThreshold_ = value; }

    // Whether the pointer (a mouse button's id, -1 for the left button, or a
    // touch's finger id) was over an event target when input was last processed.
    bool IsPointerOverGameObject(int32_t pointerId = EventSystemInputModule::kMouseLeftId) const;

    // Whether the topmost hit at a screen point is an object on the layer
    // (LayerMask::NameToLayer("UI") for the UI layer).
    bool IsTopmostHitOnLayer(Vector2 screenPosition, int32_t layer);

    // Every hit of every enabled raycaster at the pointer's position, topmost first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);

    EventSystemInputModule& inputModule() { return inputModule_; }

    // Forgets every event system and raycaster (for a new engine).
    static void ResetStatics();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<GameObject> currentSelected_;
    bool selectionGuard_ = false;
    int32_t pixelDragThreshold_ = 10;
    EventSystemInputModule inputModule_;
};

} // namespace engine
