/*
 * Setting a fit mode or enabling the component only queues a layout rebuild; the sizing happens
 * later, when the layout callbacks handle one axis each. An Unconstrained axis keeps its anchors
 * and its size.
 */
#include "foundation/ui/UIContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* UIContentSizeFitter::rectTransform() {
    if (!m_Rect) m_Rect = static_cast<engine::RectTransform*>(transform());
    return m_Rect.get();
}

void UIContentSizeFitter::horizontalFit(FitMode value) {
    m_HorizontalFit = value;
    SetDirty();
}

void UIContentSizeFitter::verticalFit(FitMode value) {
    m_VerticalFit = value;
    SetDirty();
}

void UIContentSizeFitter::SetDirty() {
    if (IsActive()) engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void UIContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    engine::RectTransform* rect = rectTransform();
    // With anchors at 0 and 1 in a parent 300 wide, a size delta of 100 would mean a width of 400;
    // with both at 0 it means 100. The collapse must therefore come before the fit.
    engine::Vector2 upper = rect->anchorMax();
    (axis == 0 ? upper.x : upper.y) = axis == 0 ? rect->anchorMin().x : rect->anchorMin().y;
    rect->anchorMax(upper);
    UISizeFitter::FitAlongAxis(rect, mode, axis);
}
