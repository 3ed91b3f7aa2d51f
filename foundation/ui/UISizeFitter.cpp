/*
 * Writes the size reported by the layout system into one axis of the size delta and keeps the
 * other axis; Unconstrained changes nothing.
 */
#include "foundation/ui/UISizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

void UISizeFitter::FitAlongAxis(engine::RectTransform* rect, FitMode mode, int axis) {
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? engine::LayoutUtility::GetMinSize(rect, axis)
                                                : engine::LayoutUtility::GetPreferredSize(rect, axis);
    engine::Vector2 delta = rect->sizeDelta();
    (axis == 0 ? delta.x : delta.y) = size;
    rect->sizeDelta(delta);
}
