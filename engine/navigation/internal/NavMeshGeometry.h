#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class Transform;
enum class NavMeshCollectGeometry;

namespace internal {

// The corners of a box of the given local centre and size placed by the
// matrix; corner i has its x from bit 0 of i, its y from bit 1, its z from bit 2.
std::array<Vector3, 8> BoxCorners(const Matrix4x4& localToWorld, Vector3 center, Vector3 size);

// World-space triangles the walkable area is built from, in the flat arrays
// Recast reads: three floats a vertex, three indices a triangle.
struct NavMeshGeometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    Bounds bounds;

    bool empty() const { return triangles.empty(); }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The twelve triangles of a box of the given local centre and size, placed
    // by the matrix (its faces wound outwards, so tops face up).
    void AddBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size);
};

// The shapes on the active objects at and below root: the enabled solid
// colliders, or the mesh renderers' boxes. A sphere, a capsule and a convex
// mesh count as the box around them in the collider's own frame.
NavMeshGeometry CollectNavMeshGeometry(const Transform& root, NavMeshCollectGeometry use);

} // namespace internal
} // namespace engine
