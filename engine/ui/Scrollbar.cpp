/*
 * Turns a value and a handle size into anchors that place the handle inside its parent, and turns
 * drags and held presses back into values. Changes of value go through Set, which redraws and
 * notifies only when the stepped value differs. A press starts the ClickRepeat coroutine, which
 * runs until OnBeginDrag or OnPointerUp clears the flag they share. OnBeginDrag also records where
 * the handle was gripped, and OnDrag needs that offset to keep the grip under the pointer.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::handleRect(RectTransform* value) {
    handleRect_ = value;
    UpdateCachedReferences();
    UpdateVisuals();
}

void Scrollbar::direction(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

// The stored value stays unrounded and is stepped on reading: with 5 steps there are 4 intervals,
// so 0.3 becomes Round(1.2) / 4 = 0.25. One step or fewer means no stepping, which also keeps the
// divisor above zero.
float Scrollbar::value() const {
    if (numberOfSteps_ <= 1) return value_;
    float steps = static_cast<float>(numberOfSteps_ - 1);
    return Mathf::Round(value_ * steps) / steps;
}

void Scrollbar::size(float value) {
    float clamped = Mathf::Clamp01(value);
    if (size_ == clamped) return;
    size_ = clamped;
    UpdateVisuals();
}

void Scrollbar::numberOfSteps(int value) {
    if (numberOfSteps_ == value) return;
    numberOfSteps_ = value;
    Set(value_, true);
    // Redrawn explicitly, because Set returns early when the stepped value is unchanged.
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback) {
    float previous = value();
    value_ = input;
    // Only a change of the stepped value counts.
    if (previous == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // The handle may have been given another parent while this was disabled.
    UpdateCachedReferences();
    Set(value_, false);
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

void Scrollbar::UpdateCachedReferences() {
    RectTransform* handle = handleRect_.get();
    Transform* parent = handle ? handle->parent() : nullptr;
    containerRect_ = parent ? internal::CastTo<RectTransform>(parent) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    if (!containerRect_ || !handleRect_) return;
    const int a = axis();
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    // Clamped so that an overshooting value keeps the handle on its track. With value 0.25 and
    // size 0.2 the movement is 0.2: the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    if (reverseValue()) {
        anchorMin[a] = 1.0f - movement - size_;
        anchorMax[a] = 1.0f - movement;
    } else {
        anchorMin[a] = movement;
        anchorMax[a] = movement + size_;
    }
    handleRect_->anchorMin(anchorMin);
    handleRect_->anchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button() == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared before the checks, so paging ends even when the drag is refused.
    isPointerDownAndNotDragging_ = false;
    if (!MayDrag(eventData) || !containerRect_) return;
    offset_ = Vector2::zero();
    Vector2 pressPoint = eventData.pointerPressRaycast().screenPosition;
    Vector2 localMousePos;
    // A press on the handle keeps its distance from the handle's centre; a press elsewhere leaves
    // zero, which centres the handle on the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(handleRect_.get(), pressPoint, eventData.enterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_.get(), pressPoint,
                                                                 eventData.pressEventCamera(), localMousePos))
        offset_ = localMousePos - handleRect_->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || !containerRect_) return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(PointerEventData& eventData) {
    RectTransform* container = containerRect_.get();
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position(),
                                                                  eventData.pressEventCamera(), localCursor))
        return;
    Vector2 handleCenter = localCursor - offset_ - container->rect().position();
    // Steps back from the handle's centre by half the length its anchors span, which is its size
    // without sizeDelta.
    Vector2 handleCorner = handleCenter - (handleRect_->rect().size() - handleRect_->sizeDelta()) * 0.5f;
    const int a = axis();
    // The distance the handle can travel: a track of 200 with size 0.2 leaves 160, so a corner at
    // 40 gives 0.25. A handle that fills the track leaves none, and the division is skipped.
    float remainingSize = container->rect().size()[a] * (1.0f - size_);
    if (remainingSize <= 0.0f) return;
    float along = Mathf::Clamp01(handleCorner[a] / remainingSize);
    Set(reverseValue() ? 1.0f - along : along, true);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    isPointerDownAndNotDragging_ = true;
    StartCoroutine(ClickRepeat(eventData.pointerPressRaycast().screenPosition, Ref<Camera>(eventData.enterEventCamera())));
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    isPointerDownAndNotDragging_ = false;
}

IEnumerator Scrollbar::ClickRepeat(Vector2 screenPosition, Ref<Camera> camera) {
    while (isPointerDownAndNotDragging_) {
        RectTransform* handle = handleRect_.get();
        Vector2 local;
        // Once the handle covers the pressed point the value rests, but the loop keeps running
        // until the flag is cleared.
        if (handle && !RectTransformUtility::RectangleContainsScreenPoint(handle, screenPosition, camera) &&
            RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, screenPosition, camera, local)) {
            float axisCoordinate = local[axis()];
            value(axisCoordinate < 0.0f ? value() - size_ : value() + size_);
        }
        co_await WaitForEndOfFrame{};
    }
}

// Without the threshold the handle follows the pointer from the first movement.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold(false); }

} // namespace engine
