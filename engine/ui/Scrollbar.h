#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {

class Camera;
class RectTransform;

// A handle of `size` (a fraction of its track) at `value` (0..1, in
// numberOfSteps steps when more than one). The handle's anchors place it in
// its parent. Dragging moves the handle with the pointer; holding a press on
// the track pages the value by `size` towards the pointer every frame.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    // The same four directions as a slider's.
    using Direction = Slider::Direction;
    class ScrollEvent : public UnityEvent<float> {};

    RectTransform* handleRect() const { return handleRect_.get(); }
    void handleRect(RectTransform* value);
    Direction direction() const { return direction_; }
    void direction(Direction value);
    // The stepped value; it may lie outside 0..1 while a scroll view overshoots.
    float value() const;
    void value(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float size() const { return size_; }
    void size(float value);
    int numberOfSteps() const { return numberOfSteps_; }
    void numberOfSteps(int value);

    ScrollEvent& onValueChanged() { return onValueChanged_; }
    void onValueChanged(ScrollEvent value) { onValueChanged_ = std::move(value); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    virtual void Set(float input, bool sendCallback);

private:
    int axis() const { return Slider::AxisOf(direction_); }
    bool reverseValue() const { return Slider::IsReversed(direction_); }
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    IEnumerator ClickRepeat(Vector2 screenPosition, Ref<Camera> camera);

    Ref<RectTransform> handleRect_;
    Ref<RectTransform> containerRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 offset_;
    bool isPointerDownAndNotDragging_ = false;
    ScrollEvent onValueChanged_;
};

} // namespace engine
