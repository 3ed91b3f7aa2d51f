#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in a row or a column with spacing between them.
// Along the row, each child gets a size between its min and preferred size
// (interpolated by how much room there is), plus a share of any surplus in
// proportion to its flexible size; across it, the inner size clamped to the
// child's sizes. childControl* makes the group set the children's sizes from
// their layout sizes (else their current sizes count and stay);
// childForceExpand* gives every child a flexible size of at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void spacing(float value) { SetProperty(spacing_, value); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void childForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void childForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
    bool childControlWidth() const { return childControlWidth_; }
    void childControlWidth(bool value) { SetProperty(childControlWidth_, value); }
    bool childControlHeight() const { return childControlHeight_; }
    void childControlHeight(bool value) { SetProperty(childControlHeight_, value); }
    // Places the last child first.
    bool reverseArrangement() const { return reverseArrangement_; }
    void reverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

protected:
    // The group's sizes along the axis; isVertical says which way the children run.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace engine
