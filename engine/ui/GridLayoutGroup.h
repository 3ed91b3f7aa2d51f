#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in a grid of equal cells, filled from a start corner
// along a start axis. The number of columns (or rows) is fixed by the
// constraint or, when flexible, as many as fit in the rectangle. Cells get
// cellSize; the grid as a whole is aligned by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void startCorner(Corner value) { SetProperty(startCorner_, value); }
    Axis startAxis() const { return startAxis_; }
    void startAxis(Axis value) { SetProperty(startAxis_, value); }
    Vector2 cellSize() const { return cellSize_; }
    void cellSize(Vector2 value) { SetProperty(cellSize_, value); }
    Vector2 spacing() const { return spacing_; }
    void spacing(Vector2 value) { SetProperty(spacing_, value); }
    Constraint constraint() const { return constraint_; }
    void constraint(Constraint value) { SetProperty(constraint_, value); }
    int32_t constraintCount() const { return constraintCount_; }
    void constraintCount(int32_t value) { SetProperty(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // The horizontal pass sizes the cells; the vertical pass places them.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    int32_t CellsThatFit(int axis) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
};

} // namespace engine
