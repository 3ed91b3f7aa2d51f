/*
 * Connects a surface to the navigation world, which does the building. The destructor leaves the
 * world before slot_ is freed, because the mesh reads its tile straight from the slot's bytes.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/internal/NavMeshWorld.h"

namespace engine {

NavMeshSurface::NavMeshSurface() : slot_(std::make_unique<internal::SurfaceSlot>()) {}

NavMeshSurface::~NavMeshSurface() {
    if (auto* world = internal::NavMeshWorld::Existing()) world->Remove(*this);
}

void NavMeshSurface::EnabledStateChanged(bool enabled) {
    if (enabled) internal::NavMeshWorld::Get().Add(*this);
    else if (auto* world = internal::NavMeshWorld::Existing()) world->Remove(*this);
}

void NavMeshSurface::BuildNavMesh() { internal::NavMeshWorld::Get().Build(*this); }

} // namespace engine
