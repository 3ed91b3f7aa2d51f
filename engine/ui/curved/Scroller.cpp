/*
 * Moves a clamped float position in two ways: by drag events, and by animated scrolls that Update
 * advances each time it runs. ScrollTo records the start, end and easing for Update to
 * interpolate. Both ways end in UpdatePosition, which stores the value and reports it. Beginning a
 * drag switches the animation off; ending one starts a new animation to the nearest whole
 * position.
 */
#include "engine/ui/curved/Scroller.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::curved {

float Scroller::Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        // u runs from -1 to 0, so the curve starts fast and slows down: t = 0.5 gives -0.125 + 1 =
        // 0.875.
        return u * u * u + 1.0f;
    }
    }
    return t;
}

void Scroller::ScrollTo(float position, float duration, Ease ease, std::function<void()> onComplete) {
    // Update divides by duration_, so a duration of zero or less is handled here, and onComplete
    // runs before ScrollTo returns.
    if (duration <= 0.0f) {
        autoScrolling_ = false;
        JumpTo(position);
        if (onComplete) onComplete();
        return;
    }
    autoScrolling_ = true;
    startPosition_ = currentPosition_;
    endPosition_ = Clamp(position);
    duration_ = duration;
    elapsed_ = 0.0f;
    ease_ = ease;
    onComplete_ = std::move(onComplete);
}

void Scroller::JumpTo(float position) { UpdatePosition(Clamp(position)); }

MovementDirection Scroller::GetMovementDirection(int32_t sourceIndex, int32_t destIndex) const {
    const bool forward = destIndex - sourceIndex > 0;
    if (scrollDirection == ScrollDirection::Horizontal) return forward ? MovementDirection::Left : MovementDirection::Right;
    return forward ? MovementDirection::Up : MovementDirection::Down;
}

void Scroller::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    dragging_ = true;
    autoScrolling_ = false;
}

void Scroller::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button() != PointerEventData::InputButton::Left) return;
    const Vector2 delta = eventData.delta();
    // The value is subtracted below, so a positive delta.y raises the position. With a viewport
    // 500 wide and sensitivity 1, delta.x = -100 adds 0.2 of an item.
    const float along = scrollDirection == ScrollDirection::Horizontal ? delta.x : -delta.y;
    // Dragging the content left brings the following items to the middle.
    UpdatePosition(Clamp(currentPosition_ - along / ViewportSize() * scrollSensitivity));
}

void Scroller::OnEndDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button() != PointerEventData::InputButton::Left) return;
    dragging_ = false;
    const auto index = static_cast<int32_t>(Mathf::Round(currentPosition_));
    ScrollTo(static_cast<float>(index), snapDuration, Ease::OutCubic);
    if (onSelectionChanged_) onSelectionChanged_(index);
}

void Scroller::Update() {
    if (!autoScrolling_) return;
    elapsed_ += Time::unscaledDeltaTime();
    const float alpha = Mathf::Clamp01(elapsed_ / duration_);
    UpdatePosition(startPosition_ + (endPosition_ - startPosition_) * Evaluate(ease_, alpha));
    if (alpha < 1.0f) return;
    autoScrolling_ = false;
    // Moved to a local first, so the callback may call ScrollTo, which assigns onComplete_,
    // without replacing the function that is running.
    if (auto done = std::move(onComplete_)) done();
}

void Scroller::UpdatePosition(float position) {
    currentPosition_ = position;
    if (onValueChanged_) onValueChanged_(position);
}

float Scroller::Clamp(float position) const {
    return totalCount_ < 1 ? 0.0f : Mathf::Clamp(position, 0.0f, static_cast<float>(totalCount_ - 1));
}

float Scroller::ViewportSize() const {
    const RectTransform* area = viewport ? viewport.get() : internal::CastTo<RectTransform>(transform());
    const float size = area == nullptr ? 0.0f
                       : scrollDirection == ScrollDirection::Horizontal ? area->rect().width
                                                                         : area->rect().height;
    // OnDrag divides by this, so a missing or empty area counts as 1.
    return size > 0.0f ? size : 1.0f;
}

} // namespace engine::curved
