/*
 * Works out the cell size at which a grid exactly fills a rectangle.
 */
#include "foundation/ui/GridFormulas.h"

#include "foundation/utility/QuorUIExtensions.h"

#include "engine/ui/GridLayoutGroup.h"

namespace GridFormulas {

engine::Vector2 FillingCell(const engine::RectTransform* rect, const engine::GridLayoutGroup* grid, int32_t column,
                            int32_t row) {
    const engine::Vector2 spacing = grid->spacing();
    const engine::RectOffset& padding = grid->padding();
    const auto columns = static_cast<float>(column);
    const auto rows = static_cast<float>(row);
    // Gaps number one fewer than cells: width 340, 3 columns, spacing 10 and horizontal padding 20
    // leave (340 - 40) / 3 = 100 per cell.
    return {Share(QuorUIExtensions::GetWidth(rect), spacing.x * (columns - 1.0f) + padding.horizontal(), columns),
            Share(QuorUIExtensions::GetHeight(rect), spacing.y * (rows - 1.0f) + padding.vertical(), rows)};
}

} // namespace GridFormulas
