#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/internal/NavMeshBuilder.h"
#include "engine/navigation/internal/NavMeshGeometry.h"

#include <DetourNavMesh.h>

#include <cstdint>
#include <memory>
#include <vector>

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

namespace internal {

// What a surface keeps of its area: the shapes it was built from and the
// tile data, kept while the surface is disabled.
struct SurfaceSlot {
    NavMeshGeometry geometry;
    NavMeshBuildSettings settings;
    std::vector<unsigned char> data;
    bool built = false;
    // The obstacles' cut the data was built with (NavMeshWorld's count of cuts).
    std::uint64_t cut = 0;
    dtTileRef tile = 0;
};

// The navigation mesh of the current engine: one Detour mesh whose tiles are
// the enabled surfaces' areas (all at tile (0, 0), one layer each, so they
// never join), a query over it, and the crowd that walks the agents.
class NavMeshWorld {
public:
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // The world of the current engine, made on first use.
    static NavMeshWorld& Get();
    static NavMeshWorld* Existing();
    static void Reset();
    // The frame's step: after Update, with the scaled frame time.
    static void Step(float deltaTime);

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    // Collects the surface's shapes and builds its area now.
    void Build(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    // Builds the areas of newly enabled surfaces, cuts moved obstacles and
    // puts agents that stand on no mesh onto one when they can.
    void Ready();

    // The mesh point nearest position within the box's half extents; 0 when none.
    dtPolyRef Nearest(Vector3 position, Vector3 halfExtents, const dtQueryFilter& filter, Vector3& onMesh) const;
    // The corners of the path between the mesh points nearest the two
    // positions (within kQueryExtents); no corners for an invalid path.
    NavMeshPathStatus FindPath(Vector3 source, Vector3 target, const dtQueryFilter& filter,
                               std::vector<Vector3>& corners) const;
    // The length of the line through the corners.
    static float Length(const std::vector<Vector3>& corners);
    // The length of the straight path from position along the corridor's polygons to end.
    float PathLength(Vector3 position, Vector3 end, const dtPolyRef* polys, int count) const;

    dtNavMesh& mesh() { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    dtCrowd& crowd() { return *crowd_; }

    // How far from a point the mesh is looked for: across, up and down.
    static constexpr Vector3 kQueryExtents{1.0f, 2.0f, 1.0f};

private:
    void AddTile(NavMeshSurface& surface);
    void RemoveTile(NavMeshSurface& surface);
    void BuildTile(NavMeshSurface& surface);
    std::vector<CarveVolume> Carves() const;
    // Cuts again the surfaces an obstacle's old or new volume overlaps.
    void UpdateCarving();
    bool Enabled(const NavMeshSurface& surface) const;
    void PlaceStrayAgents();
    void Update(float deltaTime);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::uint64_t cuts_ = 0;
    // Where disabled obstacles had cut.
    std::vector<Bounds> released_;
    // Agents were added or tiles changed: agents that stand on no mesh try again.
    bool placeAgents_ = false;
};

// The volume an obstacle cuts now.
CarveVolume CarveOf(const NavMeshObstacle& obstacle);

} // namespace internal
} // namespace engine
