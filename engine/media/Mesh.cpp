/*
 * Holds triangle geometry and builds simple shapes as grids or corner lists of points joined by
 * index triples. The builders fill local vectors and hand them to the private constructor, which
 * works out the bounds, so a built shape is complete when returned. Replacing the vertices later
 * refreshes the bounds and then moves the version, by which a holder can tell that the geometry
 * changed.
 */
#include "engine/media/Mesh.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The triangles stay as they are, so a shorter vertex list can leave indexes pointing past its end
// until they are replaced too.
void Mesh::vertices(std::vector<Vector3> value) {
    vertices_ = std::move(value);
    RecalculateBounds();
    version_.Moved();
}

Mesh::Mesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    bounds_ = Bounds();
    if (vertices_.empty()) return;
    // The box grows from the first vertex, so it encloses the vertices and no other point; without
    // vertices it stays a default Bounds.
    bounds_ = Bounds(vertices_.front(), {});
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

Mesh Mesh::Box(Vector3 size) {
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> corners;
    // Corner i: bit 0 picks +x, bit 1 +y, bit 2 +z.
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    // Each face's corners go clockwise seen from outside.
    static constexpr int32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                            {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    std::vector<int32_t> triangles;
    for (const auto& f : faces) triangles.insert(triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return Mesh(std::move(corners), std::move(triangles));
}

// Each of the rings + 1 rows repeats its first point at the end (s == segments), so the last cell
// of a row needs no wrap-around index. Fewer than 2 rings or 3 segments would enclose nothing and
// are raised to those.
Mesh Mesh::Sphere(float radius, int32_t rings, int32_t segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    std::vector<Vector3> points;
    for (int32_t r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        for (int32_t s = 0; s <= segments; ++s) {
            const float around = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back({radius * std::sin(polar) * std::cos(around), radius * std::cos(polar),
                              radius * std::sin(polar) * std::sin(around)});
        }
    }
    std::vector<int32_t> triangles;
    const int32_t row = segments + 1;
    for (int32_t r = 0; r < rings; ++r)
        for (int32_t s = 0; s < segments; ++s) {
            // Corners of one grid cell: with 3 segments a row is 4 points, so r = 1, s = 2 gives a
            // = 6, b = 7, c = 10, d = 11.
            const int32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            // The points of a pole's row all coincide, so the triangle with an edge along that row
            // would have no area and is left out; 2 rings of 3 segments make 6 triangles, not 12.
            if (r > 0) triangles.insert(triangles.end(), {a, b, c});
            if (r + 1 < rings) triangles.insert(triangles.end(), {b, d, c});
        }
    return Mesh(std::move(points), std::move(triangles));
}

Mesh Mesh::Plane(Vector2 size, int32_t cells) {
    cells = std::max(cells, 1);
    std::vector<Vector3> points;
    for (int32_t j = 0; j <= cells; ++j)
        for (int32_t i = 0; i <= cells; ++i)
            points.push_back({size.x * (static_cast<float>(i) / static_cast<float>(cells) - 0.5f), 0.0f,
                              size.y * (static_cast<float>(j) / static_cast<float>(cells) - 0.5f)});
    std::vector<int32_t> triangles;
    const int32_t row = cells + 1;
    for (int32_t j = 0; j < cells; ++j)
        for (int32_t i = 0; i < cells; ++i) {
            // With 2 cells a row is 3 points, and the last cell (i = j = 1) gets a = 4, b = 5, c =
            // 7, d = 8.
            const int32_t a = j * row + i, b = a + 1, c = a + row, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    return Mesh(std::move(points), std::move(triangles));
}

} // namespace engine
