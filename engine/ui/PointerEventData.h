#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseRaycaster.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class EventSystem;
class GameObject;

// The data every event carries: the event system it came from and whether a
// handler used it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    EventSystem* eventSystem() const;
    // The event system's selected object.
    GameObject* selectedObject() const;
    void selectedObject(GameObject* value);

private:
    Ref<EventSystem> eventSystem_;
    bool used_ = false;
};

// The state of one pointer (a mouse button or a touch) as the input module
// tracks it from press to release, handed to every pointer event.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    // The objects the pointer is inside of, innermost first as entered.
    std::vector<Ref<GameObject>> hovered;

    int32_t pointerId() const { return pointerId_; }
    void pointerId(int32_t value) { pointerId_ = value; }
    InputButton button() const { return button_; }
    // Drags, clicks and presses of the controls answer the left button (a touch) only.
    bool IsLeftButton() const { return button_ == InputButton::Left; }
    void button(InputButton value) { button_ = value; }

    Vector2 position() const { return position_; }
    void position(Vector2 value) { position_ = value; }
    // Movement since the previous frame.
    Vector2 delta() const { return delta_; }
    void delta(Vector2 value) { delta_ = value; }
    Vector2 pressPosition() const { return pressPosition_; }
    void pressPosition(Vector2 value) { pressPosition_ = value; }
    Vector2 scrollDelta() const { return scrollDelta_; }
    void scrollDelta(Vector2 value) { scrollDelta_ = value; }

    // The object the pointer is over (the entered one), the one that took the
    // press (its down or click handler), the one hit at the press, and the
    // one receiving drag events.
    GameObject* pointerEnter() const { return pointerEnter_.get(); }
    void pointerEnter(GameObject* value) { pointerEnter_ = value; }
    GameObject* pointerPress() const { return pointerPress_.get(); }
    // Remembers the previous press object as lastPress.
    void pointerPress(GameObject* value);
    GameObject* lastPress() const { return lastPress_.get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
    void rawPointerPress(GameObject* value) { rawPointerPress_ = value; }
    GameObject* pointerDrag() const { return pointerDrag_.get(); }
    void pointerDrag(GameObject* value) { pointerDrag_ = value; }

    const RaycastResult& pointerCurrentRaycast() const { return pointerCurrentRaycast_; }
    void pointerCurrentRaycast(RaycastResult value) { pointerCurrentRaycast_ = std::move(value); }
    const RaycastResult& pointerPressRaycast() const { return pointerPressRaycast_; }
    void pointerPressRaycast(RaycastResult value) { pointerPressRaycast_ = std::move(value); }
    // The cameras of the current and the press hit (null for overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    bool eligibleForClick() const { return eligibleForClick_; }
    void eligibleForClick(bool value) { eligibleForClick_ = value; }
    int32_t clickCount() const { return clickCount_; }
    void clickCount(int32_t value) { clickCount_ = value; }
    float clickTime() const { return clickTime_; }
    void clickTime(float value) { clickTime_ = value; }
    bool useDragThreshold() const { return useDragThreshold_; }
    void useDragThreshold(bool value) { useDragThreshold_ = value; }
    bool dragging() const { return dragging_; }
    void dragging(bool value) { dragging_ = value; }

    bool IsPointerMoving() const { return delta_.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta_.sqrMagnitude() > 0.0f; }

private:
    int32_t pointerId_ = 0;
    InputButton button_ = InputButton::Left;
    Vector2 position_;
    Vector2 delta_;
    Vector2 pressPosition_;
    Vector2 scrollDelta_;
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
    RaycastResult pointerCurrentRaycast_;
    RaycastResult pointerPressRaycast_;
    bool eligibleForClick_ = false;
    int32_t clickCount_ = 0;
    float clickTime_ = 0.0f;
    bool useDragThreshold_ = true;
    bool dragging_ = false;
};

} // namespace engine
