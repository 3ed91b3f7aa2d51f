#include "engine/media/components/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineRenderer::positionCount(int32_t value) { positions_.resize(static_cast<std::size_t>(std::max(0, value))); }

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    Bounds box(positions_.front(), Vector3::zero());
    for (const Vector3& point : positions_) box.Encapsulate(point);
    box.Expand(std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier));
    return useWorldSpace ? box : WorldBounds(box);
}

} // namespace engine
