#pragma once
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {

class ILayoutElement;

// Reads the layout sizes of a rectangle from the enabled layout elements on
// its object: the highest priority that has a value (≥ 0) wins, the largest
// value among equal priorities. Min and flexible default to 0; the preferred
// size is never below the min size.
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // The winning value of one property; source gets the element it came from (null for the default).
    static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue, const ILayoutElement** source = nullptr);
};

} // namespace engine
