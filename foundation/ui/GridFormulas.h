#pragma once
#include "engine/math/Vector2.h"

#include <cmath>
#include <cstdint>

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

// The arithmetic the size-following grids share.
namespace GridFormulas {

// The room left for one cell or gap: (length - taken) / parts, as the grids
// compute it in single precision (a division by 0 gives no finite value).
inline float Share(float length, float taken, float parts) { return (length - taken) / parts; }

inline bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The cell that fills W x H with column x row cells at the grid's spacing and margins.
engine::Vector2 FillingCell(const engine::RectTransform* rect, const engine::GridLayoutGroup* grid, int32_t column,
                            int32_t row);

} // namespace GridFormulas
