/*
 * Stores outlines as lists of local points and, when shapes are built, passes each one to
 * AddPolygon with the offset added. Paths keep their index, so an empty one still counts in
 * pathCount.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/graphics/Sprite.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

void PolygonCollider2D::pathCount(int value) { paths_.resize(static_cast<std::size_t>(value < 0 ? 0 : value)); }

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Any gap is filled with empty paths: setting index 3 when only path 0 exists leaves 1 and 2
    // empty.
    if (index >= pathCount()) pathCount(index + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    int total = 0;
    for (const auto& path : paths_) total += static_cast<int>(path.size());
    return total;
}

void PolygonCollider2D::SetShapeFromSprite(const Sprite& sprite) {
    const Bounds b = sprite.bounds();
    const Vector2 min = b.min();
    const Vector2 max = b.max();
    paths_ = {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

void PolygonCollider2D::BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const {
    for (const auto& path : paths_) {
        // The offset goes into a copy; adding it to paths_ would shift the outline again at each
        // build.
        std::vector<Vector2> shifted = path;
        for (Vector2& p : shifted) p += offset();
        internal::AddPolygon(frame, shifted, out);
    }
}

} // namespace engine
