/*
 * Copies the points, adds the offset to the copy and hands it to AddEdges, leaving points_
 * unshifted.
 */
#include "engine/physics2d/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const {
    std::vector<Vector2> shifted = points_;
    for (Vector2& p : shifted) p += offset();
    internal::AddEdges(frame, shifted, edgeRadius_, out);
}

} // namespace engine
