#pragma once
#include "engine/math/Vector2.h"

#include <vector>

namespace engine::internal {

// One convex piece of a collider, in the space of the body that carries it:
// a circle (one point, the centre), a convex polygon of 3 to 8 points, or a
// two-sided edge (two points). The radius rounds polygons and edges.
struct Shape2D {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Circle;
    std::vector<Vector2> points;
    float radius = 0.0f;

    friend bool operator==(const Shape2D&, const Shape2D&) = default;
};

// Places a collider's own space in a target space (its body's, or the world):
// a point p of the collider lands at position + rotation(scale ⊙ p).
struct ShapeFrame {
    Vector2 position;
    float angle = 0.0f;  // radians
    Vector2 scale = Vector2::one();

    Vector2 Map(Vector2 p) const;
    // Radii grow with the larger scale axis.
    float MapRadius(float r) const;
};

// The builders append the pieces of one outline and skip outlines too small
// to simulate (a zero scale, a collapsed box).
void AddBox(const ShapeFrame& frame, Vector2 center, Vector2 size, float radius, std::vector<Shape2D>& out);
void AddCircle(const ShapeFrame& frame, Vector2 center, float radius, std::vector<Shape2D>& out);
// A closed outline: one polygon when it is convex with at most 8 points, else
// the triangles of an ear-clipping triangulation.
void AddPolygon(const ShapeFrame& frame, const std::vector<Vector2>& path, std::vector<Shape2D>& out);
// An open line of two-sided edges.
void AddEdges(const ShapeFrame& frame, const std::vector<Vector2>& points, float radius, std::vector<Shape2D>& out);

// The box around the pieces, radii included; false when there are none.
bool ShapeBounds(const std::vector<Shape2D>& shapes, Vector2& min, Vector2& max);

} // namespace engine::internal
