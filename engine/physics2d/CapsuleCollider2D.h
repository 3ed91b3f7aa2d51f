#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box of `size` whose ends along the direction are half circles; a capsule
// no longer than it is wide is a circle.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void size(Vector2 value) { size_ = value; }
    CapsuleDirection2D direction() const { return direction_; }
    void direction(CapsuleDirection2D value) { direction_ = value; }

protected:
    void BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

} // namespace engine
