/*
 * Describes the circle as a single piece, handing offset and radius to AddCircle.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const {
    internal::AddCircle(frame, offset(), radius_, out);
}

} // namespace engine
