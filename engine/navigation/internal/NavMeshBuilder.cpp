/*
 * Turns triangles into the bytes of one Detour tile. Recast rasterises them into a height field,
 * filters it to where an agent fits, cuts out the obstacles, shrinks the rest by the agent's
 * radius, and traces regions into contours, polygons and a detail mesh. Each stage reads the
 * results of earlier ones, so their order is fixed. A failed stage, like an area with no polygons,
 * gives an empty vector.
 */
#include "engine/navigation/internal/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine::internal {
namespace {

// Makes a Recast free function part of the deleter's type, so that an Owned pointer releases its
// object on each early return of the build.
template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Regions smaller than this (square metres) are dropped; smaller ones merge into neighbours.
constexpr float kMinRegionArea = 2.0f;
constexpr float kMergeRegionArea = 20.0f;
constexpr int kVertsPerPoly = 6;

// Recast wants most sizes in whole cells: `cs` wide and `ch` high, where a cell is half as high as
// it is wide.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellSize * 0.5f;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up so that agents get at least the clearance they need; climb rounds
    // down so that they are not sent up a higher step. With cells 1/6 wide and 1/12 high, a climb
    // of 0.4 is 4.8 cells and becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Square metres become a count of cells: at a cell size of 0.3, 2 / 0.09 = 22.2 rounds up to
    // 23.
    cfg.minRegionArea = static_cast<int>(std::ceil(kMinRegionArea / (cfg.cs * cfg.cs)));
    cfg.mergeRegionArea = static_cast<int>(std::ceil(kMergeRegionArea / (cfg.cs * cfg.cs)));
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const Vector3 min = geometry.bounds.min();
    const Vector3 max = geometry.bounds.max();
    // Room above the highest shape for an agent standing on it.
    const float bmin[3] = {min.x, min.y, min.z};
    const float bmax[3] = {max.x, max.y + s.agentHeight, max.z};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

} // namespace

std::vector<unsigned char> BuildNavMeshTile(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                            std::span<const CarveVolume> carves) {
    // Without triangles there are no meaningful bounds, and the configuration divides by the cell
    // size.
    if (geometry.empty() || settings.cellSize <= 0.0f) return {};
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(geometry, settings);

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    // Starts every triangle as unwalkable; the marking below changes only those within the slope
    // limit, so steep ones keep this value.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), geometry.vertexCount(),
                            geometry.triangles.data(), geometry.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                              areas.data(), geometry.triangleCount(), *solid, cfg.walkableClimb))
        return {};
    // The first filter can make low steps walkable, while the next two only take spans away.
    // Running it first lets them also check what it added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
    // The compact field holds its own data, so the solid one can be freed before the later stages
    // allocate theirs.
    solid.reset();
    // Cut before eroding, so that agents keep their radius off the cut as off any wall.
    for (const CarveVolume& carve : carves)
        rcMarkConvexPolyArea(&ctx, carve.outline.data(), static_cast<int>(carve.outline.size() / 3), carve.bottom,
                             carve.top, RC_NULL_AREA, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // Region building grows its regions from these distances, so they must be computed after the
    // cuts and the erosion have settled which cells are walkable.
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
    Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return {};
    // Detour's vertex indices are 16 bits wide and 0xffff is reserved, so a mesh with that many
    // vertices cannot be stored.
    if (mesh->npolys == 0 || mesh->nverts >= 0xffff) return {};

    for (int i = 0; i < mesh->npolys; ++i) {
        // The flag is read from the Recast area, so it must be set before the next line overwrites
        // that area. A polygon left with flag 0 is passed over by Detour's filters.
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        mesh->areas[i] = 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike their namesakes in cfg, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = 0;
    params.tileY = 0;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Detour allocated the bytes with its own allocator, so they are copied into a vector and
    // given back through dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

} // namespace engine::internal
