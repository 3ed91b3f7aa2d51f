#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

namespace Quor::Core::Component {

// A grid that sizes its cells to fill its rectangle: a square grid for the
// number of children (Uniform, Width, Height), or a fixed number of rows or
// columns with the other count following the children. Children are placed
// row by row from the top-left corner inside the padding.
class FlexibleGridLayout : public engine::LayoutGroup {
public:
    enum class FitType : std::int32_t { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };

    FitType fitType = FitType::Uniform;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
    bool fitX = false;
    bool fitY = false;

    // Works out rows, columns and the cell size and places the children.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
};

} // namespace Quor::Core::Component
