/*
 * Recomputes a grid's layout from the rectangle's size, the column and row counts and the mode, on
 * waking and whenever the rectangle's dimensions change. The mode decides which values are read
 * and which are overwritten: cells, gaps, or gaps together with padding.
 */
#include "foundation/ui/DynamicGridLayoutGroup.h"

#include "foundation/ui/GridFormulas.h"
#include "foundation/utility/QuorUIExtensions.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

using GridFormulas::Finite;
using GridFormulas::Share;

void DynamicGridLayoutGroup::Recompute() {
    // Unset references are filled from the own object once and kept for later runs.
    if (!parent) parent = static_cast<engine::RectTransform*>(transform());
    if (!grid) grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    grid->constraint(engine::GridLayoutGroup::Constraint::Flexible);
    const float width = QuorUIExtensions::GetWidth(parent.get());
    const float height = QuorUIExtensions::GetHeight(parent.get());
    const auto columns = static_cast<float>(column);
    const auto rows = static_cast<float>(row);
    const engine::Vector2 cell = grid->cellSize();
    const engine::RectOffset& padding = grid->padding();
    switch (dynamicMode) {
    case Mode::size: {
        const engine::Vector2 fitted = GridFormulas::FillingCell(parent.get(), grid.get(), column, row);
        grid->cellSize(Finite(fitted) ? fitted : engine::Vector2{});
        break;
    }
    case Mode::spacingOnly: {
        // Four columns have three gaps between them, and the padding already takes its part of the
        // width. A single column makes the count 0, so the result is tested before use.
        const engine::Vector2 gap{Share(width, cell.x * columns + padding.horizontal(), columns - 1.0f),
                                  Share(height, cell.y * rows + padding.vertical(), rows - 1.0f)};
        grid->spacing(Finite(gap) ? gap : engine::Vector2{});
        break;
    }
    case Mode::spaceAll: {
        // Margins count as gaps here, so four columns give five shares; the old padding is left
        // out because it is replaced below.
        const engine::Vector2 gap{Share(width, cell.x * columns, columns + 1.0f),
                                  Share(height, cell.y * rows, rows + 1.0f)};
        if (!Finite(gap)) {
            grid->spacing({});
            grid->padding(engine::RectOffset(0, 0, 0, 0));
            break;
        }
        grid->spacing(gap);
        // Padding takes whole numbers: a gap of 12.7 gives margins of 12 while the spacing stays
        // 12.7.
        const auto gapX = static_cast<int32_t>(std::trunc(gap.x));
        const auto gapY = static_cast<int32_t>(std::trunc(gap.y));
        grid->padding(engine::RectOffset(gapX, gapX, gapY, gapY));
        break;
    }
    }
}
