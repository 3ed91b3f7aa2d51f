/*
 * Arranges children in equal cells, filling rows or columns from a chosen corner. The two
 * calculate methods report the space the grid wants from the child count and the constraint;
 * SetCellsAlongAxis then sizes the children on axis 0 and places them on axis 1. Without a fixed
 * row or column count, the number of cells comes from the current rectangle, so the height depends
 * on a width that is already settled.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Rounds up: 10 by 4 gives 3. The remainder test avoids adding to count, which could overflow when
// per is the int32_t maximum that CellsThatFit may return.
int32_t CeilDiv(int32_t count, int32_t per) { return per > 0 ? count / per + (count % per > 0 ? 1 : 0) : 0; }

} // namespace

// One spacing is added to the room because n cells have only n - 1 gaps: with 320 of room, cells
// of 100 and spacing 10, 330 / 110 gives 3. At least one cell is reported, even when none fits.
int32_t GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = cellSize_[axis] + spacing_[axis];
    // Cells that take no room would divide by zero or less; any number of them fits.
    if (step <= 0.0f) return std::numeric_limits<int32_t>::max();
    const float room = rectTransform()->rect().size()[axis] -
                       static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // A small tolerance keeps a row that fits exactly from losing a cell to rounding.
    return std::max(1, static_cast<int32_t>(std::floor((room + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const auto count = static_cast<int32_t>(rectChildren().size());
    int32_t minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    const float step = cellSize_.x + spacing_.x;
    // The last column has no gap after it, hence one spacing less: 3 columns of 100 with spacing
    // 10 and padding 20 need 340.
    SetLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - spacing_.x,
                          pad + step * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

// Minimum and preferred height are the same, as the column count is already decided. In the
// flexible case it is read from the rectangle's present width.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const auto count = static_cast<int32_t>(rectChildren().size());
    int32_t minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount)
        minRows = CeilDiv(count, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        minRows = constraintCount_;
    else
        minRows = CeilDiv(count, CellsThatFit(0));
    const float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    // Only anchors and size are set here. Positions wait for the other axis, since a child's cell
    // can depend on both the width and the height. With both anchors on one point, sizeDelta is
    // the size itself.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->anchorMin({0.0f, 1.0f});
            child->anchorMax({0.0f, 1.0f});
            child->sizeDelta(cellSize_);
        }
        return;
    }
    const auto count = static_cast<int32_t>(children.size());
    int32_t cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }
    // Splits the corner into two flags: value 1 mirrors x, 2 mirrors y, 3 both.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    const int32_t perMainAxis = startAxis_ == Axis::Horizontal ? cellsX : cellsY;
    const int32_t linesNeeded = std::max(1, CeilDiv(count, perMainAxis));
    int32_t usedX = 0, usedY = 0;
    if (startAxis_ == Axis::Horizontal) {
        // Counts only cells in use, so that two children in a row with room for five are aligned
        // as a block of two. The lower bounds of 1 keep std::clamp's range valid when there are no
        // children.
        usedX = std::clamp(cellsX, 1, std::max(1, count));
        usedY = std::clamp(cellsY, 1, linesNeeded);
    } else {
        usedY = std::clamp(cellsY, 1, std::max(1, count));
        usedX = std::clamp(cellsX, 1, linesNeeded);
    }
    const Vector2 required{static_cast<float>(usedX) * cellSize_.x + static_cast<float>(usedX - 1) * spacing_.x,
                           static_cast<float>(usedY) * cellSize_.y + static_cast<float>(usedY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int32_t i = 0; i < count; ++i) {
        // With 3 cells per row, child 3 lands at x = 0, y = 1; mirrored in x over 3 used columns,
        // it moves to x = 2.
        int32_t x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int32_t y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

} // namespace engine
