#pragma once
#include "engine/graphics/LookVersion.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// A mesh the app builds: its vertices in the object's own space and its triangles, three
// vertex indexes each. The bounds follow the vertices once they are recalculated (setting
// the vertices does it). Its version moves with each set of the vertices or the triangles.
class Mesh {
public:
    Mesh() = default;
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void vertices(std::vector<Vector3> value);
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // Indexes outside the vertices are dropped with their triangle when it is drawn.
    void triangles(std::vector<int32_t> value) {
        triangles_ = std::move(value);
        version_.Moved();
    }
    std::uint64_t version() const { return version_.value(); }

    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();

    // The shapes the scenes build from (centred on the origin): a box of the given size, a
    // sphere of a radius in rings and segments, and a floor plane (y = 0, facing up) of the
    // given size in cells × cells squares.
    static Mesh Box(Vector3 size);
    static Mesh Sphere(float radius, int32_t rings, int32_t segments);
    static Mesh Plane(Vector2 size, int32_t cells);

private:
    // A shape the builders make: new, so no change of a mesh in use.
    Mesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles);

    std::vector<Vector3> vertices_;
    std::vector<int32_t> triangles_;
    Bounds bounds_;
    LookVersion version_;
};

} // namespace engine
