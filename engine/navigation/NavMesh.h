#pragma once
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

#include <cstdint>

namespace engine {

// The nearest point on the navigation mesh that SamplePosition found.
struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    // The area mask of the point's area (1 << area).
    int32_t mask = 0;
    bool hit = false;
};

// Queries on the navigation mesh of the current engine: the walkable area of
// every enabled NavMeshSurface. Area 0 is "Walkable", the only area the
// surfaces build; an area mask selects areas by bit.
class NavMesh {
public:
    static constexpr int32_t AllAreas = -1;

    // The path from the mesh point nearest source to the one nearest target
    // (each within a metre across and two metres up or down): true with a
    // complete path, or a partial one when the target cannot be reached;
    // false, with an invalid and empty path, when either end lies on no mesh.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int32_t areaMask, NavMeshPath& path);
    // The nearest point on the mesh within maxDistance of sourcePosition.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask);
};

} // namespace engine
