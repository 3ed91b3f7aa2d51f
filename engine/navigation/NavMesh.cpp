/*
 * Answers path and nearest-point queries through the shared NavMeshWorld, calling Ready on it
 * before each query and turning the area mask into a Detour filter.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/internal/NavMeshWorld.h"

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

dtQueryFilter FilterOf(int32_t areaMask) {
    dtQueryFilter filter;
    // Detour's include flags are 16 bits wide, so AllAreas (-1) becomes 0xffff and higher mask
    // bits are dropped.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    return filter;
}

} // namespace

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int32_t areaMask, NavMeshPath& path) {
    auto& world = internal::NavMeshWorld::Get();
    world.Ready();
    path.status_ = world.FindPath(sourcePosition, targetPosition, FilterOf(areaMask), path.corners_);
    return path.status_ != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    hit = {};
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    auto& world = internal::NavMeshWorld::Get();
    world.Ready();
    Vector3 onMesh;
    const dtPolyRef ref = world.Nearest(sourcePosition, Vector3::one() * maxDistance, FilterOf(areaMask), onMesh);
    if (!ref) return false;
    const float distance = Vector3::Distance(sourcePosition, onMesh);
    // The search takes an extent per axis, not a radius, so a point can be found yet lie too far
    // away: with a maxDistance of 1, an offset of (0.9, 0, 0.9) is about 1.27 away.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    world.mesh().getPolyArea(ref, &area);
    hit = {onMesh, distance, int32_t{1} << area, true};
    return true;
}

} // namespace engine
