/*
 * Stores new points or thickness and marks the geometry dirty, even when nothing changed.
 */
#include "engine/ui/UILineRenderer.h"

namespace engine {

void UILineRenderer::Points(std::vector<Vector2> value) {
    points_ = std::move(value);
    SetVerticesDirty();
}

void UILineRenderer::LineThickness(float value) {
    lineThickness_ = value;
    SetVerticesDirty();
}

} // namespace engine
