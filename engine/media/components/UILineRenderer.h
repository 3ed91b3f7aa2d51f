#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

// A thick line through 2D points on a canvas, as data. Changing the points, thickness or
// colour marks its geometry for rebuilding; the canvas's rebuild clears the mark.
class UILineRenderer : public Behaviour {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void Points(std::vector<Vector2> value);
    float LineThickness() const { return lineThickness_; }
    void LineThickness(float value);
    Color color() const { return color_; }
    void color(Color value);

    void SetAllDirty() { dirty_ = true; }
    void SetVerticesDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    // The canvas rebuilt the geometry.
    void Rebuild() { dirty_ = false; }

private:
    std::vector<Vector2> points_;
    float lineThickness_ = 2.0f;
    Color color_ = Color::white();
    bool dirty_ = true;
};

} // namespace engine
