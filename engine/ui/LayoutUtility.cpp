/*
 * Resolves one layout size of a rectangle from the elements on its object. The size getters pick
 * the property by axis, 0 for width and otherwise height, and leave the choice between elements to
 * GetLayoutProperty(). Sizes are read as they stand, so during a rebuild the calculating walk for
 * that axis must have run first.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

#include <algorithm>
#include <limits>

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue, const ILayoutElement** source) {
    if (source) *source = nullptr;
    if (!rect) return 0.0f;
    float value = defaultValue;
    int32_t bestPriority = std::numeric_limits<int32_t>::min();
    for (Component* c : rect->GetComponents<Component>()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(c);
        const auto* behaviour = dynamic_cast<const Behaviour*>(c);
        if (!element || (behaviour && !behaviour->isActiveAndEnabled())) continue;
        const int32_t priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float candidate = property(*element);
        // Negative means unset and is dropped before bestPriority moves, so priority 1 with -1
        // still lets priority 0 with 50 win.
        if (candidate < 0.0f) continue;
        // A higher priority wins even with a smaller value: 20 at priority 1 replaces 50 at 0.
        // Equal priorities keep the larger.
        if (priority > bestPriority || candidate > value) {
            value = candidate;
            bestPriority = priority;
            if (source) *source = element;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0.0f);
    // Min 80 and preferred 50 give 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0.0f);
}

} // namespace engine
