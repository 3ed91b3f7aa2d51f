#pragma once
#include "engine/math/Bounds.h"
#include "engine/navigation/internal/NavMeshGeometry.h"

#include <span>
#include <vector>

namespace engine::internal {

// A volume cut out of the walkable area (an obstacle): a convex outline in
// the x-z plane (x, y, z per corner; y unused) between two heights.
struct CarveVolume {
    std::vector<float> outline;
    float bottom = 0.0f;
    float top = 0.0f;
    Bounds bounds;
};

// What one area is built for: the agent's size and the cell width.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.5f / 3.0f;
};

// The area over the triangles, cut by the volumes, as the data of one
// navigation-mesh tile at (0, 0) (in layer 0; the mesh gives it its layer);
// empty when nothing is walkable. Every polygon is of area 0 ("Walkable")
// with flag 1 << 0.
std::vector<unsigned char> BuildNavMeshTile(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                            std::span<const CarveVolume> carves);

} // namespace engine::internal
