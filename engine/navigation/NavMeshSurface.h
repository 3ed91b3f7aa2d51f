#pragma once
#include "engine/core/MonoBehaviour.h"

#include <memory>

namespace engine {

namespace internal {
class NavMeshWorld;
struct SurfaceSlot;
} // namespace internal

// Where a surface takes the shapes of its walkable area from.
enum class NavMeshCollectGeometry { RenderMeshes = 0, PhysicsColliders = 1 };

// Walkable area built from the shapes under its object for an agent of the
// given size. While the surface is enabled on an active object its area is
// part of the navigation mesh; disabling it (or deactivating its object)
// takes the area out, enabling it again puts the same area back, so a scene
// swaps walkable rooms by showing and hiding them. The area is built the
// first time the navigation mesh is used after the surface was enabled (so
// that a scene's builder has made its shapes by then), or at once by
// BuildNavMesh. Separate surfaces are separate areas: no path joins them.
class NavMeshSurface : public MonoBehaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    float agentRadius() const { return agentRadius_; }
    void agentRadius(float value) { agentRadius_ = value; }
    float agentHeight() const { return agentHeight_; }
    void agentHeight(float value) { agentHeight_ = value; }
    // The highest step an agent walks up.
    float agentClimb() const { return agentClimb_; }
    void agentClimb(float value) { agentClimb_ = value; }
    // The steepest walkable slope, in degrees.
    float agentSlope() const { return agentSlope_; }
    void agentSlope(float value) { agentSlope_ = value; }
    // The width of the cells the area is measured in: a third of the agent's radius.
    float voxelSize() const { return agentRadius_ / 3.0f; }
    NavMeshCollectGeometry useGeometry() const { return useGeometry_; }
    void useGeometry(NavMeshCollectGeometry value) { useGeometry_ = value; }

    // Builds the area from the shapes under the object as they are now; while
    // the surface is enabled, the new area replaces its old one at once.
    void BuildNavMesh();

private:
    friend class internal::NavMeshWorld;
    void EnabledStateChanged(bool enabled) override;

    float agentRadius_ = 0.5f;
    float agentHeight_ = 2.0f;
    float agentClimb_ = 0.4f;
    float agentSlope_ = 45.0f;
    NavMeshCollectGeometry useGeometry_ = NavMeshCollectGeometry::PhysicsColliders;
    std::unique_ptr<internal::SurfaceSlot> slot_;
};

} // namespace engine
