/*
 * Builds a capsule from a box and two circles, or from one circle when it is too short for a box.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const {
    // Laid out in the scaled space, so the ends stay round under any scale.
    internal::ShapeFrame placed = frame;
    // The scale is already in center and size, so leaving it here would apply it twice.
    placed.scale = Vector2::one();
    const Vector2 center = Vector2::Scale(frame.scale, offset());
    const Vector2 size{std::fabs(frame.scale.x) * size_.x, std::fabs(frame.scale.y) * size_.y};
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float length = vertical ? size.y : size.x;
    const float width = vertical ? size.x : size.y;
    const float radius = width * 0.5f;
    // Half the straight part: size 0.5 by 1 upright gives radius 0.25 and half 0.25. Scaled by 4
    // in x, width 2 exceeds length 1, half is -0.5 and one circle of radius 1 remains.
    const float half = length * 0.5f - radius;
    if (half <= 0.0f) {
        internal::AddCircle(placed, center, Mathf::Max(length, width) * 0.5f, out);
        return;
    }
    const Vector2 axis = vertical ? Vector2::up() : Vector2::right();
    internal::AddBox(placed, center, vertical ? Vector2(width, 2.0f * half) : Vector2(2.0f * half, width), 0.0f, out);
    internal::AddCircle(placed, center + axis * half, radius, out);
    internal::AddCircle(placed, center - axis * half, radius, out);
}

} // namespace engine
