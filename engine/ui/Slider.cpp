/*
 * Maps a value between two limits to the anchors of a fill and a handle, and maps pointer
 * positions back to values. Input goes from UpdateDrag through normalizedValue to Set, which
 * clamps, stores, redraws and then notifies. The parents of the fill and handle are cached as
 * containers, so UpdateCachedReferences has to run before UpdateVisuals whenever either rectangle
 * is replaced. A press on the handle stores a grip offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The rectangle must not be null; one without a parent gives null.
RectTransform* ParentRect(RectTransform* rect) {
    Transform* parent = rect->parent();
    return parent ? internal::CastTo<RectTransform>(parent) : nullptr;
}

} // namespace

void Slider::fillRect(RectTransform* value) {
    fillRect_ = value;
    UpdateCachedReferences();
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* value) {
    handleRect_ = value;
    UpdateCachedReferences();
    UpdateVisuals();
}

void Slider::direction(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::minValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    // Fits the value into the new range: 8 becomes 5 when the maximum drops to 5, and listeners
    // are told.
    Set(value_, true);
    // Needed even when the value stays the same, because its share of the range has changed.
    UpdateVisuals();
}

void Slider::maxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::wholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    // Turning whole numbers on rounds the stored value, so the fraction does not come back when
    // they are turned off again.
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
    // A range without width has no position to report and reads 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::normalizedValue(float value) { this->value(Mathf::Lerp(minValue_, maxValue_, value)); }

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float input, bool sendCallback) {
    float newValue = ClampValue(input);
    if (value_ == newValue) return;
    value_ = newValue;
    // The visuals are updated before listeners run, so a listener sees the slider in its new
    // position.
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(newValue);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateCachedReferences();
    // Brings a value outside the limits back into range without telling listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

void Slider::UpdateCachedReferences() {
    RectTransform* own = rectTransform();
    // The slider's own rectangle is refused as fill or handle, since driving its anchors would
    // move or resize the whole slider.
    if (RectTransform* fill = fillRect_.get(); fill && fill != own) {
        fillImage_ = fill->GetComponent<Image>();
        fillContainerRect_ = ParentRect(fill);
    } else {
        fillRect_ = nullptr;
        fillImage_ = nullptr;
        fillContainerRect_ = nullptr;
    }
    if (RectTransform* handle = handleRect_.get(); handle && handle != own) {
        handleContainerRect_ = ParentRect(handle);
    } else {
        handleRect_ = nullptr;
        handleContainerRect_ = nullptr;
    }
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float normalized = normalizedValue();
    if (fillContainerRect_ && fillRect_) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // A filled image shows the share by its fill amount and keeps anchors over the whole
        // container.
        if (Image* image = fillImage_.get(); image && image->type() == Image::Type::Filled) {
            image->fillAmount(normalized);
        } else if (reverseValue()) {
            // At 0.3 a reversed fill spans 0.7 to 1; otherwise it spans 0 to 0.3.
            anchorMin[a] = 1.0f - normalized;
        } else {
            anchorMax[a] = normalized;
        }
        fillRect_->anchorMin(anchorMin);
        fillRect_->anchorMax(anchorMax);
    }
    if (handleContainerRect_ && handleRect_) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Both anchors meet at one point along the axis, while across it the handle still
        // stretches over its container.
        anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - normalized : normalized;
        handleRect_->anchorMin(anchorMin);
        handleRect_->anchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(PointerEventData& eventData, Camera* cam) {
    // The handle's container is the track when there is one; a slider with only a fill uses the
    // fill's. A track without length is refused because it is divided by below.
    RectTransform* clickRect = handleContainerRect_ ? handleContainerRect_.get() : fillContainerRect_.get();
    const int a = axis();
    if (!clickRect || clickRect->rect().size()[a] <= 0.0f) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position(), cam, localCursor))
        return;
    localCursor -= clickRect->rect().position();
    // On a track of 200, a cursor at 50 without an offset gives 0.25, which is 2.5 in a range of 0
    // to 10, or 7.5 when reversed.
    float val = Mathf::Clamp01((localCursor - offset_)[a] / clickRect->rect().size()[a]);
    normalizedValue(reverseValue() ? 1.0f - val : val);
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button() == PointerEventData::InputButton::Left;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Reset on each press, so the grip of an earlier drag does not shift this one.
    offset_ = Vector2::zero();
    Vector2 pressPoint = eventData.pointerPressRaycast().screenPosition;
    // A press on the handle only records the grip relative to the handle's origin; the value stays
    // until the pointer is dragged.
    if (handleContainerRect_ &&
        RectTransformUtility::RectangleContainsScreenPoint(handleRect_.get(), pressPoint, eventData.enterEventCamera())) {
        Vector2 localMousePos;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_.get(), pressPoint,
                                                                     eventData.pressEventCamera(), localMousePos))
            offset_ = localMousePos;
    } else {
        // Outside the handle: the value jumps to the pointer.
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

// Dragging starts without the usual minimum distance, so small adjustments work.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold(false); }

} // namespace engine
