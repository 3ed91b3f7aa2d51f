#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle around the offset; the larger scale axis scales its radius.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void radius(float value) { radius_ = value; }

protected:
    void BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
