/*
 * Moves a content rectangle behind a view by dragging, wheel, scrollbars or code, and lets it
 * glide or spring back. Input handlers and SetNormalizedPosition move the content's anchored
 * position at once; LateUpdate then applies inertia and the spring, and updates the scrollbars and
 * listeners if something changed. All of them measure with viewBounds_ and contentBounds_, both in
 * the view's local space, so UpdateBounds must run before CalculateOffset or any other use of
 * them. Scrollbar listeners exist only while the component is enabled.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

// Content smaller than the view counts as the view's size, grown away from
// the content's pivot.
void AdjustBounds(const Bounds& viewBounds, Vector2 contentPivot, Vector3& contentSize, Vector3& contentPos) {
    // A view 200 wide and content 100 wide with pivot 0 leave an excess of 100: the centre moves
    // by +50, so the left edge stays and the content grows to the right. With pivot 0.5 it grows
    // evenly on both sides.
    Vector3 excess = viewBounds.size() - contentSize;
    if (excess.x > 0.0f) {
        contentPos.x -= excess.x * (contentPivot.x - 0.5f);
        contentSize.x = viewBounds.size().x;
    }
    if (excess.y > 0.0f) {
        contentPos.y -= excess.y * (contentPivot.y - 0.5f);
        contentSize.y = viewBounds.size().y;
    }
}

} // namespace

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the overshoot and approaches the view size without reaching it.
    // In a view of 200, an overshoot of 100 gives 1 - 1/1.275, about 0.216, and so about 43.
    return (1.0f - (1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.get()) return view;
    return rectTransform();
}

void ScrollRect::viewport(RectTransform* value) { viewport_ = value; }

void ScrollRect::LinkScrollbar(Ref<Scrollbar>& slot, ListenerId& listener, Scrollbar* value, int axis) {
    // The old bar must be released before the slot is overwritten, as its listener could not be
    // found afterwards. A listener id of 0 means that none is registered.
    if (Scrollbar* old = slot.get(); old && listener) old->onValueChanged().RemoveListener(listener);
    listener = 0;
    slot = value;
    // While disabled the bar is only remembered; OnEnable passes it in again to register the
    // listener.
    if (!value || !isActiveAndEnabled()) return;
    listener = value->onValueChanged().AddListener([this, axis](float v) { SetNormalizedPosition(v, axis); });
}

void ScrollRect::horizontalScrollbar(Scrollbar* value) {
    LinkScrollbar(horizontalScrollbar_, horizontalListener_, value, 0);
}

void ScrollRect::verticalScrollbar(Scrollbar* value) { LinkScrollbar(verticalScrollbar_, verticalListener_, value, 1); }

void ScrollRect::OnEnable() {
    horizontalScrollbar(horizontalScrollbar_.get());
    verticalScrollbar(verticalScrollbar_.get());
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = horizontalScrollbar_.get(); bar && horizontalListener_)
        bar->onValueChanged().RemoveListener(horizontalListener_);
    if (Scrollbar* bar = verticalScrollbar_.get(); bar && verticalListener_)
        bar->onValueChanged().RemoveListener(verticalListener_);
    // The ids are cleared but the bars stay in their slots, so enabling links the same bars
    // without removing a listener twice.
    horizontalListener_ = verticalListener_ = 0;
    dragging_ = false;
    scrolling_ = false;
    // Forces a new layout pass after the next enabling, since sizes may have changed meanwhile.
    hasRebuiltLayout_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Runs once per enabling, so that positions are not computed from sizes the layout has yet to
    // set.
    if (hasRebuiltLayout_) return;
    Canvas::ForceUpdateCanvases();
    hasRebuiltLayout_ = true;
}

Bounds ScrollRect::GetBounds() const {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return Bounds();
    std::vector<Vector3> corners;
    contentRect->GetWorldCorners(corners);
    // Corners go through world space into the view's space, so scale and rotation between the two
    // are included; the result is the box around the four transformed corners.
    Matrix4x4 toView = viewRect()->worldToLocalMatrix();
    constexpr float kMax = std::numeric_limits<float>::max();
    Vector3 vMin{kMax, kMax, kMax};
    Vector3 vMax{-kMax, -kMax, -kMax};
    for (const Vector3& corner : corners) {
        Vector3 v = toView.MultiplyPoint3x4(corner);
        vMin = Vector3::Min(v, vMin);
        vMax = Vector3::Max(v, vMax);
    }
    Bounds bounds(vMin, Vector3::zero());
    bounds.Encapsulate(vMax);
    return bounds;
}

void ScrollRect::UpdateBounds() {
    // The view is measured first because AdjustBounds compares the content with it.
    Rect view = viewRect()->rect();
    viewBounds_ = Bounds(Vector3(view.center().x, view.center().y, 0.0f), Vector3(view.width, view.height, 0.0f));
    contentBounds_ = GetBounds();
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    Vector3 contentSize = contentBounds_.size();
    Vector3 contentPos = contentBounds_.center();
    AdjustBounds(viewBounds_, contentRect->pivot(), contentSize, contentPos);
    contentBounds_.size(contentSize);
    contentBounds_.center(contentPos);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    // Gives the correction for content moved by delta. With a view of 0 to 100 and content of 0 to
    // 300, a delta of 20 opens a gap on the left and gives -20; a delta of -250 puts the right end
    // at 50 and gives +50. UpdateBounds has widened small content to the view's size, so apart
    // from rounding only one side can have a gap. Gaps up to 0.001 are ignored.
    Vector3 min = contentBounds_.min();
    Vector3 max = contentBounds_.max();
    Vector3 viewMin = viewBounds_.min();
    Vector3 viewMax = viewBounds_.max();
    if (horizontal_) {
        float maxOffset = viewMax.x - (max.x + delta.x);
        float minOffset = viewMin.x - (min.x + delta.x);
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        float maxOffset = viewMax.y - (max.y + delta.y);
        float minOffset = viewMin.y - (min.y + delta.y);
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    Vector2 current = contentRect->anchoredPosition();
    // An axis that does not scroll keeps its place, whatever the caller computed for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    contentRect->anchoredPosition(position);
    // The bounds moved with the content, so they are measured again for whoever reads them next.
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (!eventData.IsLeftButton()) return;
    // A press stops content that is still gliding, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!eventData.IsLeftButton() || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(),
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    // OnDrag works from this start and the starting cursor, both fixed for the whole drag.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (!eventData.IsLeftButton()) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !eventData.IsLeftButton() || !IsActive() || !content_) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position(),
                                                                  eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    // Computed from the start of the drag and not added up event by event, so after being held at
    // an edge the content meets the pointer again where it was grabbed.
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // Where the content would have to be to lie inside its bounds.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The position is now back at the edge; elastic movement lets part of the overshoot through.
    // Dragged 100 too far to the right in a view of 200, the offset is -100 and the content ends
    // up about 43 past the edge.
    if (movementType_ == MovementType::Elastic) {
        Vector3 viewSize = viewBounds_.size();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta();
    // The wheel scrolls down for positive values, the content moves up.
    delta.y *= -1.0f;
    // With a single scrolling axis the stronger wheel direction drives it: a delta of (3, -1) on a
    // vertical view becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement is held at the edge here; elastic content may overshoot and is pulled
    // back in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (deltaTime > 0.0f) {
        // A drag sets the position itself, so spring and inertia wait until it ends.
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = contentRect->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    // Spring back towards the bounds.
                    float speed = velocity_[axis];
                    // Right after a wheel step the spring is three times slower, so it does not
                    // fight the scrolling.
                    float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    float current = contentRect->anchoredPosition()[axis];
                    position[axis] = Mathf::SmoothDamp(current, current + offset[axis], speed, smoothTime,
                                                       Mathf::Infinity, deltaTime);
                    // SmoothDamp updates speed through its reference; below one unit per second it
                    // is cut to zero so that the movement comes to rest.
                    if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // rate: a rate of 0.25 over half a second leaves half the speed.
                    velocity_[axis] *= Mathf::Pow(decelerationRate_, deltaTime);
                    if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped)
                position += CalculateOffset(position - contentRect->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // prevPosition_ still holds the last recorded position here, as UpdatePrevData runs
            // later. Blending smooths uneven pointer steps: a frame of 0.02 seconds moves the
            // velocity a fifth of the way, and holding still lets it fade before release.
            Vector2 newVelocity = (contentRect->anchoredPosition() - prevPosition_) / deltaTime;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
        }
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        contentRect->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        // Must come after the comparison above, which would otherwise find no difference.
        UpdatePrevData();
    }
    // The slower spring lasts only for the update that follows the wheel event.
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Vector3 view = viewBounds_.size();
    Vector3 contentSize = contentBounds_.size();
    if (Scrollbar* bar = horizontalScrollbar_.get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25, and an
        // overshoot of 20 shrinks it to 0.2. Content without extent fills the bar.
        bar->size(contentSize.x > 0.0f ? Mathf::Clamp01((view.x - Mathf::Abs(offset.x)) / contentSize.x) : 1.0f);
        bar->value(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar_.get()) {
        bar->size(contentSize.y > 0.0f ? Mathf::Clamp01((view.y - Mathf::Abs(offset.y)) / contentSize.y) : 1.0f);
        bar->value(verticalNormalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::normalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

namespace {
float NormalizedAlong(const Bounds& view, const Bounds& content, int axis) {
    float contentSize = content.size()[axis];
    float viewSize = view.size()[axis];
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
    // 0 means the lower or left edges meet, 1 the upper or right ones. With the view from 0 to 100
    // and content from -150 to 150 this gives 150 / 200 = 0.75. Overshoot gives values outside 0
    // to 1.
    return (view.min()[axis] - content.min()[axis]) / (contentSize - viewSize);
}
} // namespace

float ScrollRect::horizontalNormalizedPosition() {
    // Measured on each read, so the value is right even if the content moved since the last
    // LateUpdate.
    UpdateBounds();
    return NormalizedAlong(viewBounds_, contentBounds_, 0);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    return NormalizedAlong(viewBounds_, contentBounds_, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // The reverse of NormalizedAlong: with 200 hidden, a value of 0.75 puts the content's lower
    // edge 150 below the view's. The value is not clamped, and content that fits has a hidden
    // length of 0, so any value leads to the same place.
    float hiddenLength = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // Where the content's lower edge must lie in the view's space.
    float contentBoundsMinPosition = viewBounds_.min()[axis] - value * hiddenLength;
    Vector2 anchored = contentRect->anchoredPosition();
    float newPosition = anchored[axis] + contentBoundsMinPosition - contentBounds_.min()[axis];
    // Ignoring tiny moves also ends the loop in which LateUpdate sets a scrollbar and its listener
    // calls back here.
    if (Mathf::Abs(anchored[axis] - newPosition) <= 0.01f) return;
    anchored[axis] = newPosition;
    contentRect->anchoredPosition(anchored);
    // Otherwise the remaining glide would carry the content away from the requested position.
    velocity_[axis] = 0.0f;
    UpdateBounds();
}

} // namespace engine
