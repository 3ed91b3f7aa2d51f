#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Scrollbar;

// A view that scrolls its content inside a viewport by dragging (left
// button) and by the scroll wheel. Bounds are compared in the viewport's
// space; content smaller than the view is treated as the view's size,
// grown away from the content's pivot, so it does not scroll.
//
// Every LateUpdate, on unscaled time: while dragged, the content follows the
// pointer and, when elastic, is pulled back past the bounds by RubberDelta;
// the velocity follows the movement (lerp by 10 × dt). After release an
// elastic overshoot returns with SmoothDamp (smooth time = elasticity, three
// times that while the wheel scrolls), dropping speeds under 1; otherwise
// inertia multiplies the velocity by decelerationRate^dt, drops it under 1
// and moves by velocity × dt. A clamped view is held inside its bounds.
// Whenever the view, the content bounds or the position changed, linked
// scrollbars are updated and onValueChanged gets normalizedPosition.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    class ScrollRectEvent : public UnityEvent<Vector2> {};

    RectTransform* content() const { return content_.get(); }
    void content(RectTransform* value) { content_ = value; }
    // The view's rectangle: the viewport, or the scroll view's own rectangle without one.
    RectTransform* viewport() const { return viewport_.get(); }
    void viewport(RectTransform* value);
    bool horizontal() const { return horizontal_; }
    void horizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void vertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void movementType(MovementType value) { movementType_ = value; }
    float elasticity() const { return elasticity_; }
    void elasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void inertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void decelerationRate(float value) { decelerationRate_ = value; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void scrollSensitivity(float value) { scrollSensitivity_ = value; }
    Vector2 velocity() const { return velocity_; }
    void velocity(Vector2 value) { velocity_ = value; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void horizontalScrollbar(Scrollbar* value);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void verticalScrollbar(Scrollbar* value);

    ScrollRectEvent& onValueChanged() { return onValueChanged_; }
    void onValueChanged(ScrollRectEvent value) { onValueChanged_ = std::move(value); }

    // 0 shows the content's left or bottom edge, 1 its right or top edge;
    // content that fits the view reads 0, or 1 when pushed past its start.
    // Setting one moves the content (when it moves by more than 0.01) and
    // stops the movement along that axis.
    Vector2 normalizedPosition();
    void normalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    void horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void StopMovement() { velocity_ = Vector2::zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // The pull-back of a drag `overStretching` past the bounds of a view of `viewSize`.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* viewRect() const;
    // Moves the content along the enabled axes.
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    void UpdateBounds();
    // How far the content, moved by delta, would have to move back to lie
    // inside its bounds (zero when unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    bool dragging() const { return dragging_; }

private:
    void EnsureLayoutHasRebuilt();
    Bounds GetBounds() const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void LinkScrollbar(Ref<Scrollbar>& slot, ListenerId& listener, Scrollbar* value, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ListenerId horizontalListener_ = 0;
    ListenerId verticalListener_ = 0;
    ScrollRectEvent onValueChanged_;

    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds contentBounds_;
    Bounds viewBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasRebuiltLayout_ = false;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
};

} // namespace engine
