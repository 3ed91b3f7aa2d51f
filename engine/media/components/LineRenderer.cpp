/*
 * Stores the points of a line and computes the box around them; changes to the points go through
 * LookChanged or Announce.
 */
#include "engine/media/components/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineRenderer::positionCount(int32_t value) {
    const auto count = static_cast<std::size_t>(std::max(0, value));
    if (count == positions_.size()) return;
    positions_.resize(count);
    LookChanged();
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    if (index >= 0 && index < positionCount()) Announce(positions_[static_cast<std::size_t>(index)], position);
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
    LookChanged();
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    // Starting at the first point keeps the origin out of the box unless the line reaches it.
    Bounds box(positions_.front(), Vector3::zero());
    for (const Vector3& point : positions_) box.Encapsulate(point);
    // Widths count by size, whatever their sign: 0.2 and -0.5 with multiplier 2 expand the box by
    // 1.0.
    box.Expand(std::max(std::abs(startWidth_), std::abs(endWidth_)) * std::abs(widthMultiplier_));
    return useWorldSpace_ ? box : WorldBounds(box);
}

} // namespace engine
