/*
 * Keeps one Detour mesh, query and crowd for all enabled surfaces, agents and obstacles. Ready
 * brings the mesh up to date: it builds surfaces that have no area yet, rebuilds those touched by
 * changed obstacles, then places agents that are off the mesh. Update runs it before stepping the
 * crowd. Each surface's slot keeps its geometry, settings and tile bytes; the mesh only borrows
 * the bytes, so a tile must be taken out before they change. The counter cuts_ numbers the
 * obstacle changes and shows which areas are out of date.
 */
#include "engine/navigation/internal/NavMeshWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/internal/DtVector.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace engine::internal {
namespace {

// The single world, made by the first Get and destroyed by Reset.
std::unique_ptr<NavMeshWorld> current;

// Every area is a tile at (0, 0) of one tile that covers the whole world, so
// that any point finds every area; the areas differ by their layer.
constexpr float kWorldHalfWidth = 10000.0f;
constexpr int kMaxLayers = 32; // the tiles Detour's queries look at in one place
constexpr int kMaxTiles = 64;
// Tiles and polygons share the bits of a polygon reference. With Detour's default 32-bit
// references, 64 tiles take 6 bits and 16384 polygons take 14, leaving 12 for the salt that
// exposes stale references; init refuses fewer than 10.
constexpr int kMaxPolysPerTile = 1 << 14;
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 1.0f;

} // namespace

NavMeshWorld::NavMeshWorld() : mesh_(dtAllocNavMesh()), query_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()) {
    dtNavMeshParams params{};
    // The grid starts at (-10000, -10000) and its tiles are 20000 wide, so points within 10000 of
    // the origin on both axes fall in tile (0, 0).
    params.orig[0] = -kWorldHalfWidth;
    params.orig[2] = -kWorldHalfWidth;
    params.tileWidth = params.tileHeight = 2.0f * kWorldHalfWidth;
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxPolysPerTile;
    if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_, kQueryNodes)) ||
        !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_))
        Debug::LogError("NavMesh: the navigation mesh could not be set up");
}

// Agents and surfaces can outlive the world, so their handles into it are cleared first. The crowd
// and the query go before the mesh they refer to.
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    for (NavMeshSurface* surface : surfaces_) surface->slot_->tile = 0;
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

NavMeshWorld& NavMeshWorld::Get() {
    if (!current) current = std::make_unique<NavMeshWorld>();
    return *current;
}

NavMeshWorld* NavMeshWorld::Existing() { return current.get(); }

void NavMeshWorld::Reset() { current.reset(); }

void NavMeshWorld::Step(float deltaTime) {
    if (current) current->Update(deltaTime);
}

// The mesh is brought up to date even when no time passes. All agents report their transforms
// before the crowd moves, and take their results only after it has moved them all together.
void NavMeshWorld::Update(float deltaTime) {
    Ready();
    if (deltaTime <= 0.0f || agents_.empty()) return;
    for (NavMeshAgent* agent : agents_) agent->FollowTransform();
    crowd_->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents_) agent->ApplyStep(deltaTime);
}

bool NavMeshWorld::Enabled(const NavMeshSurface& surface) const {
    return std::find(surfaces_.begin(), surfaces_.end(), &surface) != surfaces_.end();
}

void NavMeshWorld::Add(NavMeshSurface& surface) {
    if (Enabled(surface)) return;
    surfaces_.push_back(&surface);
    // A surface without an area yet is built at the next use of the mesh.
    if (surface.slot_->built) AddTile(surface);
}

// Only the tile leaves the mesh. The slot keeps its bytes, so enabling the surface again can put
// the same area back without a build.
void NavMeshWorld::Remove(NavMeshSurface& surface) {
    RemoveTile(surface);
    std::erase(surfaces_, &surface);
}

// Takes a copy of the settings and shapes as they are now. Later rebuilds for obstacles reuse it,
// so moved shapes or changed agent sizes take effect only at the next Build.
void NavMeshWorld::Build(NavMeshSurface& surface) {
    SurfaceSlot& slot = *surface.slot_;
    slot.settings = {surface.agentRadius(), surface.agentHeight(), surface.agentClimb(), surface.agentSlope(),
                     surface.voxelSize()};
    slot.geometry = CollectNavMeshGeometry(*surface.transform(), surface.useGeometry());
    BuildTile(surface);
}

void NavMeshWorld::BuildTile(NavMeshSurface& surface) {
    SurfaceSlot& slot = *surface.slot_;
    const bool enabled = Enabled(surface);
    // The mesh points into slot.data, so the tile has to go before the assignment below replaces
    // those bytes.
    RemoveTile(surface);
    slot.data = BuildNavMeshTile(slot.geometry, slot.settings, Carves());
    slot.built = true;
    // Stamped before AddTile, which calls back into this method whenever the stamp differs from
    // cuts_; with an old stamp the two would call each other without end.
    slot.cut = cuts_;
    if (enabled) AddTile(surface);
}

void NavMeshWorld::AddTile(NavMeshSurface& surface) {
    SurfaceSlot& slot = *surface.slot_;
    // A tile already in the mesh is left alone, and an area with nothing walkable has no tile to
    // add.
    if (slot.tile || slot.data.empty()) return;
    if (slot.cut != cuts_) return BuildTile(surface); // obstacles moved while it was away
    // Finds the lowest layer that no enabled surface holds: with 0 and 2 taken, the new tile gets
    // 1. A removed tile's layer is free for reuse.
    std::vector<bool> used(kMaxLayers, false);
    for (const NavMeshSurface* other : surfaces_)
        if (other->slot_->tile) used[mesh_->getTileByRef(other->slot_->tile)->header->layer] = true;
    const auto free = std::find(used.begin(), used.end(), false);
    if (free == used.end()) {
        Debug::LogError("NavMesh: more than 32 surfaces are enabled at once; " + surface.name() + " is left out");
        return;
    }
    // The layer is written into the tile's own header before adding, because Detour refuses a
    // second tile with the same x, y and layer.
    reinterpret_cast<dtMeshHeader*>(slot.data.data())->layer = static_cast<int>(free - used.begin());
    // Flags of 0 leave the bytes in the slot's ownership, so Detour will not free them and the
    // vector must stay unchanged while the tile is in.
    if (dtStatusFailed(mesh_->addTile(slot.data.data(), static_cast<int>(slot.data.size()), 0, 0, &slot.tile))) {
        Debug::LogError("NavMesh: the area of " + surface.name() + " could not be added");
        slot.tile = 0;
        return;
    }
    // Agents that found no ground before may stand on this area, so they are tried again at the
    // next Ready.
    placeAgents_ = true;
}

void NavMeshWorld::RemoveTile(NavMeshSurface& surface) {
    SurfaceSlot& slot = *surface.slot_;
    if (!slot.tile) return;
    mesh_->removeTile(slot.tile, nullptr, nullptr);
    slot.tile = 0;
}

void NavMeshWorld::Add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    placeAgents_ = true;
}

void NavMeshWorld::Remove(NavMeshAgent& agent) {
    agent.Unplace();
    std::erase(agents_, &agent);
}

void NavMeshWorld::Add(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end()) return;
    obstacles_.push_back(&obstacle);
    // Forces a cut at the next update even if the obstacle is back exactly where it was last cut.
    obstacle.cutDirty_ = true;
}

// A disabled obstacle that is then destroyed arrives here twice; the second call finds nothing.
// The bounds of its cut are kept in released_, so that the next update restores the ground there.
void NavMeshWorld::Remove(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) return;
    std::erase(obstacles_, &obstacle);
    if (obstacle.hasCut_) released_.push_back(obstacle.cutBounds_);
    obstacle.hasCut_ = false;
}

std::vector<CarveVolume> NavMeshWorld::Carves() const {
    std::vector<CarveVolume> carves;
    carves.reserve(obstacles_.size());
    for (const NavMeshObstacle* obstacle : obstacles_) carves.push_back(CarveOf(*obstacle));
    return carves;
}

// Collects the bounds of every changed cut, then rebuilds only the built surfaces they overlap. A
// moved obstacle adds both its old bounds, where ground returns, and its new ones, where ground
// goes.
void NavMeshWorld::UpdateCarving() {
    std::vector<Bounds> changed = std::move(released_);
    // A moved-from vector may hold anything, so it is emptied explicitly.
    released_.clear();
    for (NavMeshObstacle* obstacle : obstacles_) {
        const Transform& t = *obstacle->transform();
        // Distance is measured from the last cut, not the last frame, so slow drift adds up: at
        // 0.04 a frame and a threshold of 0.1, the third frame (0.12) cuts again.
        const bool moved = (t.position() - obstacle->cutPosition_).magnitude() > obstacle->carvingMoveThreshold() ||
                           !(t.rotation() == obstacle->cutRotation_);
        if (!obstacle->cutDirty_ && !moved) continue;
        if (obstacle->hasCut_) changed.push_back(obstacle->cutBounds_);
        obstacle->cutBounds_ = CarveOf(*obstacle).bounds;
        obstacle->cutPosition_ = t.position();
        obstacle->cutRotation_ = t.rotation();
        obstacle->hasCut_ = true;
        obstacle->cutDirty_ = false;
        changed.push_back(obstacle->cutBounds_);
    }
    if (changed.empty()) return;
    // Raised before the rebuilds so that they are stamped with the new number. Disabled surfaces
    // are not in the list and keep an old stamp, which makes AddTile rebuild them when they
    // return.
    ++cuts_;
    for (NavMeshSurface* surface : surfaces_) {
        const SurfaceSlot& slot = *surface->slot_;
        if (!slot.built) continue;
        const bool touched = std::any_of(changed.begin(), changed.end(),
                                         [&](const Bounds& b) { return slot.geometry.bounds.Intersects(b); });
        if (touched) BuildTile(*surface);
        else surface->slot_->cut = cuts_; // its area is still right
    }
}

// Agents come last because both building and carving can add tiles, which sets placeAgents_.
void NavMeshWorld::Ready() {
    for (std::size_t i = 0; i < surfaces_.size(); ++i)
        if (!surfaces_[i]->slot_->built) Build(*surfaces_[i]);
    UpdateCarving();
    if (placeAgents_) PlaceStrayAgents();
}

void NavMeshWorld::PlaceStrayAgents() {
    // Cleared once per pass: an agent that still finds no ground waits until another tile or agent
    // is added, rather than searching every frame.
    placeAgents_ = false;
    for (NavMeshAgent* agent : agents_) {
        if (agent->OnMesh()) continue;
        agent->Unplace();
        // An agent that was walking asks for its move again once it is back on the mesh.
        if (agent->Place(agent->transform()->position()) && agent->walking()) agent->RequestMove();
    }
}

dtPolyRef NavMeshWorld::Nearest(Vector3 position, Vector3 halfExtents, const dtQueryFilter& filter,
                                Vector3& onMesh) const {
    const DtVector center(position);
    const DtVector extents(halfExtents);
    DtVector nearest;
    dtPolyRef ref = 0;
    // Detour reports success even when no polygon lies within the extents, so the reference is
    // checked as well. On a result of 0, onMesh is left as it was.
    if (dtStatusFailed(query_->findNearestPoly(center.v, extents.v, &filter, &ref, nearest.v)) || !ref) return 0;
    onMesh = nearest.vector();
    return ref;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls it tight into
// corners. The corners stay empty on PathInvalid.
NavMeshPathStatus NavMeshWorld::FindPath(Vector3 source, Vector3 target, const dtQueryFilter& filter,
                                         std::vector<Vector3>& corners) const {
    corners.clear();
    Vector3 start;
    Vector3 end;
    const dtPolyRef startRef = Nearest(source, kQueryExtents, filter, start);
    const dtPolyRef endRef = Nearest(target, kQueryExtents, filter, end);
    if (!startRef || !endRef) return NavMeshPathStatus::PathInvalid;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const DtVector from(start);
    const DtVector to(end);
    if (dtStatusFailed(
            query_->findPath(startRef, endRef, from.v, to.v, &filter, polys.data(), &count, kMaxPathPolys)) ||
        count == 0)
        return NavMeshPathStatus::PathInvalid;
    std::vector<float> straight(kMaxCorners * 3);
    int cornerCount = 0;
    // The end is kept inside the last polygon, the nearest one to the target on a partial path.
    if (dtStatusFailed(query_->findStraightPath(from.v, to.v, polys.data(), count, straight.data(), nullptr, nullptr,
                                                &cornerCount, kMaxCorners)))
        return NavMeshPathStatus::PathInvalid;
    for (int i = 0; i < cornerCount; ++i) corners.push_back(DtVector(&straight[i * 3]).vector());
    // Detour also succeeds when it cannot reach the target and returns the chain to the nearest
    // polygon, so only the last polygon tells a complete path from a partial one.
    return polys[count - 1] == endRef ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

float NavMeshWorld::Length(const std::vector<Vector3>& corners) {
    float length = 0.0f;
    // Starts at 1 so that each corner pairs with the one before it; fewer than two corners give 0.
    // The corners (0, 0, 0), (3, 0, 0), (3, 0, 4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

float NavMeshWorld::PathLength(Vector3 position, Vector3 end, const dtPolyRef* polys, int count) const {
    std::vector<float> straight(kMaxCorners * 3);
    int cornerCount = 0;
    const DtVector from(position);
    const DtVector to(end);
    // Without a usable chain of polygons, the straight distance stands in as the estimate.
    if (count == 0 || dtStatusFailed(query_->findStraightPath(from.v, to.v, polys, count, straight.data(), nullptr,
                                                              nullptr, &cornerCount, kMaxCorners)))
        return Vector3::Distance(position, end);
    // The position is put first because Detour's first corner is clamped to the first polygon; any
    // gap between the two then counts towards the length.
    std::vector<Vector3> corners{position};
    for (int i = 0; i < cornerCount; ++i) corners.push_back(DtVector(&straight[i * 3]).vector());
    return Length(corners);
}

namespace {

// Registers during static initialisation, so the engine's services can step and reset navigation
// without calling this class by name.
[[maybe_unused]] const bool navMeshWorldRegistered = EngineServices::Register(
    {.name = "Navigation", .order = 140, .reset = &NavMeshWorld::Reset, .afterUpdate = &NavMeshWorld::Step});

} // namespace

} // namespace engine::internal
