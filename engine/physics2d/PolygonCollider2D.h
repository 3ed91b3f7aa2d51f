#pragma once
#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace engine {

class Sprite;

// One or more closed outlines (paths), shifted by the offset. Concave
// outlines are split into triangles; outlines should not cross themselves.
class PolygonCollider2D : public Collider2D {
public:
    // A square of side 1 until paths are set.
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Adds empty paths or drops the last ones.
    void pathCount(int value);
    // The path's points, empty for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    // Grows the path list when the index is past its end.
    void SetPath(int index, std::vector<Vector2> points);
    int GetTotalPointCount() const;
    // The first path.
    std::vector<Vector2> points() const { return GetPath(0); }
    void points(std::vector<Vector2> value) { SetPath(0, std::move(value)); }

    // One path around the sprite's rectangle as the object shows it (around
    // its pivot, in world units): the outline of the sprite's rectangle, not
    // of its opaque pixels.
    void SetShapeFromSprite(const Sprite& sprite);

protected:
    void BuildShapes(const internal::ShapeFrame& frame, std::vector<internal::Shape2D>& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

} // namespace engine
