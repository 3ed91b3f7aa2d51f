#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/graphics/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A polyline of points with a width and colour running from its start to its end, as data.
// The points are world positions, or positions in the object's own space when useWorldSpace
// is off.
class LineRenderer : public Renderer {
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

    // The box around the points, grown on every side by half the widest width, in the
    // points' space (a local box is then transformed to the world). Without points, the
    // plain renderer's point.
    Bounds bounds() const override;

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
