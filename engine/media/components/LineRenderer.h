#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/media/components/MaterialRenderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A polyline of points with a width and colour running from its start to its end, as data.
class LineRenderer : public MaterialRenderer {
public:
    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void positionCount(int32_t value);
    // Out-of-range indexes are ignored (GetPosition gives zero).
    void SetPosition(int32_t index, Vector3 position);
    Vector3 GetPosition(int32_t index) const;
    // Sets the points and their count.
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> positions_;
};

} // namespace engine
