/*
 * Converts collider outlines into convex pieces that Box2D can simulate. Each builder maps its
 * points through a ShapeFrame first and applies the size limits afterwards, so the limits hold for
 * the final size and not for the collider's own units. Boxes and polygons pass through
 * CleanOutline, which gives the counter-clockwise order that the convexity test and the ear
 * clipping rely on. Results are appended to the caller's list, which ShapeBounds can then measure.
 */
#include "engine/physics2d/internal/Shape2D.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::internal {
namespace {

// Box2D welds points closer than half its linear slop (0.005) and cannot
// build a polygon of a smaller area: such outlines are left out.
constexpr float kMinEdge = 0.005f;
// 0.005 * 0.005 = 0.000025 square units.
constexpr float kMinArea = kMinEdge * kMinEdge;
constexpr std::size_t kMaxPolygonPoints = 8;

// Twice the signed area of triangle abc: positive when the path a, b, c turns left, zero when the
// points lie on a line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Shoelace sum, positive for counter-clockwise points. The unit square (0,0), (1,0), (1,1), (0,1)
// sums to 0 + 1 + 1 + 0 = 2 and returns 1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i];
        const Vector2 b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Counter-clockwise points without repeats, or an empty list when the outline
// encloses (almost) nothing.
std::vector<Vector2> CleanOutline(const ShapeFrame& frame, const std::vector<Vector2>& path) {
    std::vector<Vector2> p;
    for (Vector2 v : path) {
        const Vector2 mapped = frame.Map(v);
        // Measured from the last point kept, not the last one read, so a run of tiny steps still
        // yields a point once it has moved far enough.
        if (p.empty() || Vector2::Distance(p.back(), mapped) >= kMinEdge) p.push_back(mapped);
    }
    while (p.size() > 1 && Vector2::Distance(p.front(), p.back()) < kMinEdge) p.pop_back();
    if (p.size() < 3) return {};
    const float area = SignedArea(p);
    if (std::fabs(area) < kMinArea) return {};
    // A path may be drawn clockwise, and a negative scale on one axis mirrors it, so the order is
    // settled here after mapping.
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    return p;
}

// Expects counter-clockwise points: a right turn at any corner fails, while a straight corner
// gives zero and passes.
bool IsConvex(const std::vector<Vector2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    return true;
}

// Points on the border count as inside, so an ear that touches another corner is not cut.
bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

void AddTriangle(Vector2 a, Vector2 b, Vector2 c, std::vector<Shape2D>& out) {
    if (Cross(a, b, c) * 0.5f >= kMinArea) out.push_back({Shape2D::Kind::Polygon, {a, b, c}, 0.0f});
}

// Ear clipping of a counter-clockwise simple outline; a self-crossing one
// keeps the triangles found before no ear is left.
void Triangulate(std::vector<Vector2> p, std::vector<Shape2D>& out) {
    // Each round cuts one corner, so n points take n - 3 rounds and give at most n - 2 triangles.
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            const std::size_t prev = (i + p.size() - 1) % p.size();
            const std::size_t next = (i + 1) % p.size();
            // A corner that turns right or runs straight is no ear.
            if (Cross(p[prev], p[i], p[next]) <= 0.0f) continue;
            bool empty = true;
            for (std::size_t j = 0; j < p.size() && empty; ++j)
                if (j != prev && j != i && j != next && InTriangle(p[j], p[prev], p[i], p[next])) empty = false;
            if (!empty) continue;
            AddTriangle(p[prev], p[i], p[next], out);
            // The ear's tip goes even when AddTriangle found the triangle too small to keep;
            // otherwise the same corner would be picked again for ever.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return;
    }
    AddTriangle(p[0], p[1], p[2], out);
}

} // namespace

// Scales, then turns, then moves. With scale (2, 1), a quarter turn and position (1, 0), the point
// (1, 0) becomes (2, 0), then (0, 2), then (1, 2).
Vector2 ShapeFrame::Map(Vector2 p) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vector2 scaled = Vector2::Scale(scale, p);
    return {position.x + c * scaled.x - s * scaled.y, position.y + s * scaled.x + c * scaled.y};
}

// Absolute values keep the radius positive under mirroring: scale (-3, 2) turns 0.5 into 1.5.
float ShapeFrame::MapRadius(float r) const { return r * Mathf::Max(std::fabs(scale.x), std::fabs(scale.y)); }

void AddBox(const ShapeFrame& frame, Vector2 center, Vector2 size, float radius, std::vector<Shape2D>& out) {
    const Vector2 h = size * 0.5f;
    const std::vector<Vector2> corners{center + Vector2(-h.x, -h.y), center + Vector2(h.x, -h.y),
                                       center + Vector2(h.x, h.y), center + Vector2(-h.x, h.y)};
    std::vector<Vector2> p = CleanOutline(frame, corners);
    if (!p.empty()) out.push_back({Shape2D::Kind::Polygon, std::move(p), frame.MapRadius(radius)});
}

void AddCircle(const ShapeFrame& frame, Vector2 center, float radius, std::vector<Shape2D>& out) {
    const float r = frame.MapRadius(radius);
    if (r >= kMinEdge) out.push_back({Shape2D::Kind::Circle, {frame.Map(center)}, r});
}

void AddPolygon(const ShapeFrame& frame, const std::vector<Vector2>& path, std::vector<Shape2D>& out) {
    std::vector<Vector2> p = CleanOutline(frame, path);
    if (p.empty()) return;
    if (p.size() <= kMaxPolygonPoints && IsConvex(p)) out.push_back({Shape2D::Kind::Polygon, std::move(p), 0.0f});
    else Triangulate(std::move(p), out);
}

void AddEdges(const ShapeFrame& frame, const std::vector<Vector2>& points, float radius, std::vector<Shape2D>& out) {
    const float r = frame.MapRadius(radius);
    // Starts at the second point, so a list of fewer than two points adds nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 a = frame.Map(points[i - 1]);
        const Vector2 b = frame.Map(points[i]);
        if (Vector2::Distance(a, b) >= kMinEdge) out.push_back({Shape2D::Kind::Edge, {a, b}, r});
    }
}

bool ShapeBounds(const std::vector<Shape2D>& shapes, Vector2& min, Vector2& max) {
    // min and max are left untouched here, so callers must check the result before using them.
    if (shapes.empty()) return false;
    min = Vector2::positiveInfinity();
    max = Vector2::negativeInfinity();
    for (const Shape2D& s : shapes)
        for (Vector2 p : s.points) {
            const Vector2 r{s.radius, s.radius};
            min = Vector2::Min(min, p - r);
            max = Vector2::Max(max, p + r);
        }
    return true;
}

} // namespace engine::internal
