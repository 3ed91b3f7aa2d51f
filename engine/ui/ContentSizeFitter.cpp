/*
 * Two components that size their own rectangle: one to the minimum or preferred size of its
 * content, the other to a width-to-height ratio. The content fitter only marks the layout when a
 * setting changes and does its sizing when HandleSelfFittingAlongAxis is called for an axis; the
 * ratio fitter resizes at once in UpdateRect.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void ContentSizeFitter::horizontalFit(FitMode value) {
    if (value == horizontalFit_) return;
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::verticalFit(FitMode value) {
    if (value == verticalFit_) return;
    verticalFit_ = value;
    SetDirty();
}

// Marks directly instead of through SetDirty, whose IsActive check would drop the request once the
// component counts as inactive.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rect = rectTransform();
    if (fit == FitMode::Unconstrained || !rect) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void AspectRatioFitter::aspectMode(AspectMode value) {
    aspectMode_ = value;
    if (IsActive()) UpdateRect();
}

void AspectRatioFitter::aspectRatio(float value) {
    // The lower bound keeps the divisions in UpdateRect away from zero.
    aspectRatio_ = std::clamp(value, 0.001f, 1000.0f);
    if (IsActive()) UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    RectTransform* rect = rectTransform();
    if (!IsActive() || !rect || updating_) return;
    // If resizing leads back here, the flag ends the nested call. Leave the switch with break: a
    // return would keep the flag set and block later updates.
    updating_ = true;
    const auto* parent = internal::CastTo<RectTransform>(rect->parent());
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero();
    switch (aspectMode_) {
    case AspectMode::None:
        break;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * aspectRatio_);
        break;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / aspectRatio_);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        if (!parent) break;
        rect->anchorMin(Vector2::zero());
        rect->anchorMax(Vector2::one());
        rect->anchoredPosition(Vector2::zero());
        // The parent is wider than the ratio: fitting limits the width by the
        // height, enveloping the height by the width; and the other way round.
        Vector2 sizeDelta;
        // The anchors span the parent, so sizeDelta is the difference from the parent's size. For
        // a 400 x 200 parent and a ratio of 1, fitting sets x to 200 - 400 = -200, giving 200 x
        // 200; enveloping sets y to 400 - 200 = 200, giving 400 x 400.
        if ((parentSize.y * aspectRatio_ < parentSize.x) != (aspectMode_ == AspectMode::FitInParent))
            sizeDelta.y = parentSize.x / aspectRatio_ - parentSize.y;
        else
            sizeDelta.x = parentSize.y * aspectRatio_ - parentSize.x;
        rect->sizeDelta(sizeDelta);
        break;
    }
    }
    updating_ = false;
}

} // namespace engine
