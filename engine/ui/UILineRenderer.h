#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// A thick line through 2D points in its rectangle's space, drawn by a canvas, as data. Colour,
// material and raycastTarget are the graphic's. Changing the points or the thickness (or
// anything else that makes a graphic's vertices dirty) marks its geometry for rebuilding;
// Rebuild, the canvas's rebuild of the geometry, clears the mark.
class UILineRenderer : public MaskableGraphic {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void Points(std::vector<Vector2> value);
    float LineThickness() const { return lineThickness_; }
    void LineThickness(float value);

    void SetVerticesDirty() override {
        verticesDirty_ = true;
        Graphic::SetVerticesDirty();
    }
    bool IsDirty() const { return verticesDirty_; }
    void Rebuild() { verticesDirty_ = false; }

private:
    std::vector<Vector2> points_;
    float lineThickness_ = 2.0f;
    bool verticesDirty_ = true;
};

} // namespace engine
