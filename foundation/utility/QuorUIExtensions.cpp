#include "foundation/utility/QuorUIExtensions.h"

#include "engine/ui/RectTransform.h"

namespace QuorUIExtensions {

void SetPivotAndAnchors(engine::RectTransform* rect, engine::Vector2 point) {
    rect->pivot(point);
    rect->anchorMin(point);
    rect->anchorMax(point);
}

engine::Vector2 GetSize(const engine::RectTransform* rect) {
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

float GetWidth(const engine::RectTransform* rect) { return rect->rect().width; }

float GetHeight(const engine::RectTransform* rect) { return rect->rect().height; }

void SetSize(engine::RectTransform* rect, engine::Vector2 newSize) {
    const engine::Vector2 delta = newSize - GetSize(rect);
    const engine::Vector2 pivot = rect->pivot();
    rect->offsetMin(rect->offsetMin() - engine::Vector2{delta.x * pivot.x, delta.y * pivot.y});
    rect->offsetMax(rect->offsetMax() + engine::Vector2{delta.x * (1.0f - pivot.x), delta.y * (1.0f - pivot.y)});
}

void SetWidth(engine::RectTransform* rect, float newWidth) { SetSize(rect, {newWidth, GetHeight(rect)}); }

void SetHeight(engine::RectTransform* rect, float newHeight) { SetSize(rect, {GetWidth(rect), newHeight}); }

} // namespace QuorUIExtensions
