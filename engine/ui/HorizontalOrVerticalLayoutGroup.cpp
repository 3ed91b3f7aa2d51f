/*
 * Adds up the sizes of a group's children, then hands out positions and sizes from those totals.
 * Rows and columns share both steps and differ only in the isVertical flag they pass.
 * CalcAlongAxis reports its totals through SetLayoutInputForAxis and SetChildrenAlongAxis reads
 * totals back, so an axis needs its input step before its placing step. Both take child sizes from
 * GetChildSizes under the same flags, which keeps totals and placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes sizes{};
    if (controlSize) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // The current size stands for both min and preferred, so interpolating between them later
        // yields it unchanged.
        const float current = child->sizeDelta()[axis];
        sizes = {current, current, 0.0f};
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis lies across the run of children: for a row, axis 1; for a column, axis 0.
    // Across, the largest child decides the totals; along, the sizes add up.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop also adds spacing after the last child. Three children of min 10 with spacing 5 and
    // padding 20 reach 65, then 60 here.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const bool across = isVertical != (axis == 1);
    // A copy, so reversing it leaves the group's own list in order.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    auto place = [&](RectTransform* child, float pos, float childSize) {
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned inside its slot: a 40 wide child in a 100
            // wide slot at alignment 0.5 moves by 30.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
    };

    if (across) {
        const float innerSize = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
            // With size 100 and padding 20, a child of min 10 and preferred 50 gets 50, or 80 if
            // flexible. A min of 90 wins over the inner 80.
            const float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
            place(child, GetStartOffset(axis, required), required);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? this->padding().left() : this->padding().top());
    float flexibleMultiplier = 0.0f;
    const float totalPreferred = GetTotalPreferredSize(axis), totalMin = GetTotalMinSize(axis);
    const float surplus = size - totalPreferred;
    // Surplus either shifts the whole run by the alignment, when no child is flexible, or is
    // divided among the flexible ones.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, totalPreferred - padding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Two children of min 50 and preferred 100 in a size of 150 give 0.5, so 75 each. Equal totals
    // would divide by zero, hence the test.
    const float minToPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        place(child, pos, childSize);
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

} // namespace engine
