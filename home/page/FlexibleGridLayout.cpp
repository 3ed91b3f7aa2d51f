/*
 * Computes a grid's row and column counts, then the cell size, then each child's position, in that
 * order because each step uses the one before. Both axes are handled in the horizontal pass, which
 * is why the other layout passes are empty.
 */
#include "home/page/FlexibleGridLayout.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Quor::Core::Component {

namespace {

// Rounds up so a partly filled line counts: 5 children by 2 give 3. A count of 0 per line gives 0,
// which stops the layout.
std::int32_t CeilDiv(std::int32_t count, std::int32_t per) {
    return per > 0 ? static_cast<std::int32_t>(std::ceil(static_cast<float>(count) / static_cast<float>(per))) : 0;
}

} // namespace

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const auto& children = rectChildren();
    const auto count = static_cast<std::int32_t>(children.size());
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        fitX = true;
        fitY = true;
        // For 5 children both become 3; Uniform keeps 3 by 3, while Width then cuts the rows to 2
        // and Height the columns.
        rows = columns = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    if (fitType == FitType::Height || fitType == FitType::FixedRows) columns = CeilDiv(count, rows);
    if (fitType == FitType::FixedColumns || fitType == FitType::Width) rows = CeilDiv(count, columns);
    // Also the case without children; going on would divide by zero.
    if (columns <= 0 || rows <= 0) return;

    const engine::Rect area = rectTransform()->rect();
    const auto across = static_cast<float>(columns);
    const auto down = static_cast<float>(rows);
    // Width 600, 2 columns, spacing 10 and no padding give 300 - 5 = 295, and 295 + 10 + 295 fills
    // the width again.
    if (fitX)
        cellSize.x = area.width / across - spacing.x * (across - 1.0f) / across -
                     static_cast<float>(padding().left() + padding().right()) / across;
    if (fitY)
        cellSize.y = area.height / down - spacing.y * (down - 1.0f) / down -
                     static_cast<float>(padding().top() + padding().bottom()) / down;

    for (std::int32_t i = 0; i < count; ++i) {
        const auto row = static_cast<float>(i / columns);
        const auto column = static_cast<float>(i % columns);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          static_cast<float>(padding().left()) + column * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          static_cast<float>(padding().top()) + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

} // namespace Quor::Core::Component
