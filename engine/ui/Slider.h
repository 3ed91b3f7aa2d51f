#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;
class Image;
class RectTransform;

// A value between minValue and maxValue (rounded to whole numbers when
// wholeNumbers), shown by the anchors of the fill and handle rectangles
// inside their parents (a filled fill image gets fillAmount instead). A left
// press jumps to the pointer unless it hits the handle; dragging moves the
// value with the pointer (no drag threshold).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    // The axis a direction runs along (0 horizontal, 1 vertical) and whether it
    // runs against that axis.
    static int AxisOf(Direction direction) {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    static bool IsReversed(Direction direction) {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    class SliderEvent : public UnityEvent<float> {};

    RectTransform* fillRect() const { return fillRect_.get(); }
    void fillRect(RectTransform* value);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void handleRect(RectTransform* value);
    Direction direction() const { return direction_; }
    void direction(Direction value);
    float minValue() const { return minValue_; }
    void minValue(float value);
    float maxValue() const { return maxValue_; }
    void maxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool value);

    float value() const;
    void value(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void normalizedValue(float value);

    SliderEvent& onValueChanged() { return onValueChanged_; }
    void onValueChanged(SliderEvent value) { onValueChanged_ = std::move(value); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    virtual void Set(float input, bool sendCallback);

private:
    int axis() const { return AxisOf(direction_); }
    bool reverseValue() const { return IsReversed(direction_); }
    float ClampValue(float input) const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData, Camera* cam);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Ref<Image> fillImage_;
    Ref<RectTransform> fillContainerRect_;
    Ref<RectTransform> handleContainerRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // Where in the handle the press landed, so the handle does not jump.
    Vector2 offset_;
    SliderEvent onValueChanged_;
};

} // namespace engine
