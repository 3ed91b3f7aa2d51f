/*
 * Describes the box as a single piece, handing offset, size and edge radius to AddBox.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const {
    internal::AddBox(frame, offset(), size_, edgeRadius_, out);
}

} // namespace engine
