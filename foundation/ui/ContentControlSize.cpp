/*
 * Derives square grid cells from the width of the object's own rectangle, which the field parent
 * holds. Awake looks up the rectangle and the grid and then runs GridCal; without a grid both
 * sizing methods do nothing. Neither follows later width changes, so a resized rectangle needs
 * another call.
 */
#include "foundation/ui/ContentControlSize.h"

#include "foundation/ui/GridFormulas.h"
#include "foundation/utility/QuorUIExtensions.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void ContentControlSize::Awake() {
    parent = static_cast<engine::RectTransform*>(transform());
    grid = GetComponent<engine::GridLayoutGroup>();
    GridCal();
}

void ContentControlSize::GridCal() {
    if (!grid) return;
    grid->constraint(engine::GridLayoutGroup::Constraint::Flexible);
    const engine::Vector2 fitted = GridFormulas::FillingCell(parent.get(), grid.get(), column, row);
    // The fitted width serves for both sides, yet a height that is not finite still gives cells of
    // 0.
    grid->cellSize(GridFormulas::Finite(fitted) ? engine::Vector2{fitted.x, fitted.x} : engine::Vector2{});
}

void ContentControlSize::GroupGridCal() {
    if (!grid) return;
    // A width of 500, a gap of 10 and side margins of 20 together give 100 - 10 - 20 = 70.
    const float side =
        QuorUIExtensions::GetWidth(parent.get()) / 5.0f - grid->spacing().x - grid->padding().horizontal();
    grid->cellSize(std::isfinite(side) ? engine::Vector2{side, side} : engine::Vector2{});
}
