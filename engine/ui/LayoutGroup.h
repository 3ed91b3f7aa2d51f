#pragma once
#include "engine/graphics/TextGenerator.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class RectTransform;

// Inner margins in whole units.
class RectOffset {
public:
    RectOffset() = default;
    RectOffset(int32_t left, int32_t right, int32_t top, int32_t bottom)
        : left_(left), right_(right), top_(top), bottom_(bottom) {}
    int32_t left() const { return left_; }
    void left(int32_t value) { left_ = value; }
    int32_t right() const { return right_; }
    void right(int32_t value) { right_ = value; }
    int32_t top() const { return top_; }
    void top(int32_t value) { top_ = value; }
    int32_t bottom() const { return bottom_; }
    void bottom(int32_t value) { bottom_ = value; }
    int32_t horizontal() const { return left_ + right_; }
    int32_t vertical() const { return top_ + bottom_; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;

private:
    int32_t left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

// The base of layout groups: places the rectangles of its active children
// (those not ignoring layout) and reports the sizes they need. Children are
// anchored to the top-left corner and positioned from it. The group marks
// itself for a rebuild when enabled, when its settings change, when the set of
// its children changes (checked once a frame before drawing) and, when it is
// the outermost group, when its own rectangle changes.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    // Mutable in place, as the layout reads it at the next rebuild; the setter also marks.
    RectOffset& padding() { return padding_; }
    const RectOffset& padding() const { return padding_; }
    void padding(RectOffset value) { SetProperty(padding_, value); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void childAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

    // Collects the children to lay out; subclasses add their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int32_t layoutPriority() const override { return 0; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // The position along the axis where content of the given size starts, from
    // the padding and the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: where the alignment puts content along the axis.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at pos from the left (axis 0) or top (axis 1) edge, keeping or setting its size.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    // No layout group on the parent.
    bool isRootLayoutGroup() const;
    void SetDirty();
    template <typename T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetDirty();
    }

private:
    friend class CanvasUpdateRegistry;
    // Joins the registry of enabled layout groups while enabled.
    void EnabledStateChanged(bool enabled) override;
    // Marks the group when its children (or their active states) changed since the last check.
    void CheckChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_, totalPreferred_, totalFlexible_;
    std::vector<std::pair<int32_t, bool>> seenChildren_;
};

} // namespace engine
