#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A box around the offset; edgeRadius rounds its corners and grows it by the radius.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void size(Vector2 value) { size_ = value; }
    float edgeRadius() const { return edgeRadius_; }
    void edgeRadius(float value) { edgeRadius_ = value; }

protected:
    void BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const override;

private:
    Vector2 size_ = Vector2::one();
    float edgeRadius_ = 0.0f;
};

} // namespace engine
