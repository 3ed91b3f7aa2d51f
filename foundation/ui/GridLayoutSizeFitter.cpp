/*
 * Resizes the grid's own rectangle along an axis before the base grid places cells on that axis.
 * The fit modes come from a UISizeFitter looked up on enabling, and a coroutine begun in Start
 * repeats the whole layout for a while.
 */
#include "foundation/ui/GridLayoutSizeFitter.h"

#include "foundation/utility/QuorFunction.h"

#include "engine/ui/RectTransform.h"

void GridLayoutSizeFitter::OnEnable() {
    engine::GridLayoutGroup::OnEnable();
    if (!m_layoutSizeFitter) m_layoutSizeFitter = QuorFunction::GetComponentExtensions<UISizeFitter>(gameObject(), true);
}

void GridLayoutSizeFitter::Start() { StartCoroutine(Settle()); }

engine::IEnumerator GridLayoutSizeFitter::Settle() {
    // The first pass waits for the next frame; the loop starts at 1 because that pass counts,
    // leaving 29 at the ends of frames.
    co_yield nullptr;
    LayOut();
    for (int i = 1; i < kSettleFrames; ++i) {
        co_await engine::WaitForEndOfFrame{};
        LayOut();
    }
}

void GridLayoutSizeFitter::LayOut() {
    // The grid's sizes follow from its current children, so they are taken
    // afresh before each pass.
    CalculateLayoutInputHorizontal();
    // Horizontal layout comes before the vertical input, since a grid's row count can depend on
    // the width just set.
    SetLayoutHorizontal();
    CalculateLayoutInputVertical();
    SetLayoutVertical();
}

UISizeFitter::FitMode GridLayoutSizeFitter::Mode(int axis) const {
    // Without a fitter the rectangle keeps its size and only the cells are laid out.
    if (!m_layoutSizeFitter) return UISizeFitter::FitMode::Unconstrained;
    return axis == 0 ? m_layoutSizeFitter->m_HorizontalFit : m_layoutSizeFitter->m_VerticalFit;
}

void GridLayoutSizeFitter::SetLayoutHorizontal() {
    UISizeFitter::FitAlongAxis(static_cast<engine::RectTransform*>(transform()), Mode(0), 0);
    engine::GridLayoutGroup::SetLayoutHorizontal();
}

void GridLayoutSizeFitter::SetLayoutVertical() {
    UISizeFitter::FitAlongAxis(static_cast<engine::RectTransform*>(transform()), Mode(1), 1);
    engine::GridLayoutGroup::SetLayoutVertical();
}
