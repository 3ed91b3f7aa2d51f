/*
 * Collects the children a layout group arranges, turns alignment and padding into positions, and
 * decides when the group must be laid out again. LayoutRebuilder runs
 * CalculateLayoutInputHorizontal() in its first walk, so rectChildren_ is fresh for the later
 * ones. Totals are kept per axis, 0 horizontal and 1 vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rect = internal::CastTo<RectTransform>(child);
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        // Ignored only when every ignorer on the child asks for it.
        const auto ignorers = rect->GetComponents<ILayoutIgnorer>();
        // With no ignorer the child counts; with two, one true and one false, it still does.
        bool include = ignorers.empty();
        for (const ILayoutIgnorer* ignorer : ignorers) include = include || !ignorer->ignoreLayout();
        if (include) rectChildren_.push_back(rect);
    }
}

// Skips the IsActive() test of SetDirty(), so a group being switched off can still queue the
// layout above it.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group gets its rectangle from its parent's layout; marking here would queue another
    // rebuild from within that one.
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // Width 200, content 100 and padding 10 left, 20 right leave 70; centred, the content starts
    // at 10 + 35 = 45. Content that is too large gives a negative surplus, which pulls centred
    // content back past the padding.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left() : padding_.top()) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // The anchor counts row by row: 5 gives column 2, so 1, and row 1, so 0.5.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    if (rect) SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    if (!rect) return;
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* parent = transform()->parent();
    return !parent || !parent->GetComponent<ILayoutGroup>();
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::EnabledStateChanged(bool enabled) {
    if (enabled) CanvasRegistry::Add(this);
    else CanvasRegistry::Remove(this);
}

void LayoutGroup::CheckChildren() {
    std::vector<std::pair<int32_t, bool>> now;
    for (const Transform* child : transform()->children())
        now.emplace_back(child->GetInstanceID(), child->gameObject()->activeSelf());
    // Order is compared as well, so reordering the children also marks the group.
    if (now == seenChildren_) return;
    seenChildren_ = std::move(now);
    SetDirty();
}

} // namespace engine
