#pragma once
#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace engine {

// An open line through its points (shifted by the offset), solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Fewer than two points leave the line empty.
    void points(std::vector<Vector2> value) { points_ = std::move(value); }
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.empty() ? 0 : pointCount() - 1; }
    float edgeRadius() const { return edgeRadius_; }
    void edgeRadius(float value) { edgeRadius_ = value; }

protected:
    void BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

} // namespace engine
