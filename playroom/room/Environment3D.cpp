/*
 * Answers the room's spatial questions from collider bounds, physics queries and a map of grid
 * cells that the first emptiness query builds. Pointer positions follow one path: a ray meets the
 * ground layer, the hit is clamped to the floor and, for the camera, clamped again to the camera
 * area. Registration goes through IsEmptyBlock, which refuses taken cells, and the searches for
 * free places rest on IsEmpty. Update watches the selected character and raises the zone event on
 * a change alone.
 */
#include "playroom/room/Environment3D.h"

#include "foundation/utility/HelperExtension.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CheckZone.h"
#include "playroom/room/GameController.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/RoomPointer.h"
#include "playroom/world/QuestDataManager.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Physics.h"

#include <algorithm>
#include <cmath>

namespace Zerezore3V {

namespace {

// The reach of the item and flying-zone overlaps.
constexpr float kPickRadius = 1.0f;
// The starting best distances (squared units) of the nearest searches.
constexpr float kFarFixture = 9999999.0f;
constexpr float kFarCharacter = 999999.0f;

// Rounds down rather than towards zero: -0.5 gives -1, where a plain cast would give 0 and merge
// the cells on both sides of the origin.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude(); }

// The characters on the layer within the sphere that are free to be taken: not `self`,
// not busy, not chatting; each once, in the order found.
std::vector<CharacterBehaviour*> FreeCharactersAround(engine::Vector3 centre, float radius, std::int32_t layer,
                                                      const CharacterBehaviour& self) {
    std::vector<CharacterBehaviour*> found;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, layer)) {
        auto* other = collider->GetComponent<CharacterBehaviour>();
        if (!other || other == &self || other->IsBusy() || other->IsChatting()) continue;
        // The overlap reports colliders, so a character with two of them in the sphere turns up
        // twice.
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
    }
    return found;
}

} // namespace

void Environment3D::Awake() {
    Instance(); // registers this room as the scene's
    if (QuestDataManager* quests = QuestDataManager::Instance()) quests->Init();
    // The left wall is the pattern for the others, so without it, the floor or four entries the
    // walls stay as the scene has them. Another wall that is null is just skipped by fit.
    if (!floor || invisibleWalls.size() < 4 || !invisibleWalls[Left]) return;
    const engine::Bounds box = floor->bounds();
    const engine::Vector3 c = box.center(), e = box.extents();
    // Scale and height are read before fit changes the left wall. Each wall keeps this thickness
    // and gets its length in the local y scale. A floor centred on 0 with extents 10 in x and 5 in
    // z puts the left wall at x = -10 with length 10, and the front wall at z = -5 with length 20.
    const engine::Vector3 s = invisibleWalls[Left]->transform()->localScale();
    const float y = invisibleWalls[Left]->transform()->position().y;
    const auto fit = [&](int wall, engine::Vector3 position, float length) {
        if (!invisibleWalls[wall]) return;
        invisibleWalls[wall]->transform()->localScale({s.x, length, s.z});
        invisibleWalls[wall]->transform()->position(position);
    };
    fit(Left, {c.x - e.x, y, c.z}, 2.0f * e.z);
    fit(Right, {c.x + e.x, y, c.z}, 2.0f * e.z);
    fit(Front, {c.x, y, c.z - e.z}, 2.0f * e.x);
    fit(Back, {c.x, y, c.z + e.z}, 2.0f * e.x);
}

void Environment3D::Update() {
    CharacterBehaviour* selected = GameController::LiveSelected();
    if (!selected) return;
    const bool inZone = IsOnPlaygroundZone(selected->transform()->position());
    if (inZone == isPlaygroundZone) return;
    // Stored before the event, so a listener that reads the flag sees the new value. While no
    // character is selected the last value stands, and the next selected one is compared with it.
    isPlaygroundZone = inZone;
    OnPlaygroundZoneEnter.Invoke(inZone);
}

engine::Bounds Environment3D::CameraAreaBounds() const { return cameraArea ? cameraArea->bounds() : engine::Bounds{}; }

bool Environment3D::TryGroundPosition(engine::Vector3& position) const {
    // Cleared first, so a failed call leaves a default vector and not the caller's old value.
    position = {};
    if (!camera3d || !floor) return false;
    const auto hit =
        engine::Physics::Raycast(camera3d->ScreenPointToRay(RoomPointer::Read().Screen()), RayLength, groundLayer);
    if (!hit) return false;
    const engine::Bounds box = floor->bounds();
    const engine::Vector3 c = box.center(), e = box.extents(), p = hit->point();
    // On a floor from -10 to 10 in x and -5 to 5 in z, x is held within -8 to 8 and z within -3 to
    // 5. The lower limit is applied last and so wins on a floor too narrow for its margins. The
    // height is that of the hit.
    position = {std::max(c.x - e.x + Border, std::min(c.x + e.x - Border, p.x)), p.y,
                std::max(c.z - e.z + Border, std::min(c.z + e.z, p.z))};
    return true;
}

bool Environment3D::TryCameraPosition(engine::Vector3& position) const {
    if (!TryGroundPosition(position)) return false;
    // This clamp comes second, so the camera area has the last word where it and the floor's
    // margin disagree. The height still comes from the ground.
    const engine::Bounds area = CameraAreaBounds();
    const engine::Vector3 a = area.center(), f = area.extents();
    position.x = std::max(a.x - f.x, std::min(a.x + f.x, position.x));
    position.z = std::max(a.z - f.z, std::min(a.z + f.z, position.z));
    return true;
}

engine::Vector3 Environment3D::MouseToPlanePosition(float zPosition) const {
    return HelperExtension::MouseToPlanePosition(camera3d.get(), zPosition);
}

void Environment3D::ScrollCameraX(float dx) {
    if (!camera3d || !camera3d->transform()->parent()) return;
    // Moves the parent and leaves the camera's own local position alone; a camera without a parent
    // does not scroll.
    engine::Transform* parent = camera3d->transform()->parent();
    parent->position(parent->position() + engine::Vector3{dx, 0.0f, 0.0f});
}

// The index keeps z in its y member: a position with x 3.7 and z -0.2 falls in cell (3, -1).
engine::Vector2Int Environment3D::PositionToIndex(engine::Vector3 position) {
    return {Floor(position.x) / BlockSizeX, Floor(position.z) / BlockSizeZ};
}

// Gives the low corner of the cell at height 0, not its middle: cell (3, -1) becomes (3, 0, -1).
engine::Vector3 Environment3D::IndexToPosition(engine::Vector2Int index) {
    return {static_cast<float>(index.x * BlockSizeX), 0.0f, static_cast<float>(index.y * BlockSizeZ)};
}

// Gives an entry to each cell the floor's box touches, both edges included, so a floor from -10 to
// 10 has 21 columns. A key that exists means the cell belongs to the room, and a null value means
// it is free. Without a floor the map stays empty and the next emptiness query tries again.
void Environment3D::SetupGridPositions() {
    gridPositions.clear();
    if (!floor) return;
    const engine::Bounds box = floor->bounds();
    const int firstX = Floor(box.min().x) / BlockSizeX, lastX = Floor(box.max().x) / BlockSizeX;
    const int firstZ = Floor(box.min().z) / BlockSizeZ, lastZ = Floor(box.max().z) / BlockSizeZ;
    for (int x = firstX; x <= lastX; ++x)
        for (int z = firstZ; z <= lastZ; ++z) gridPositions[x][z] = nullptr;
}

// Tells only whether the cell is in the grid, taken or not. It does not build the grid, so the
// answer is false until an emptiness query has done so.
bool Environment3D::IsMovable(engine::Vector3 position) {
    const engine::Vector2Int index = PositionToIndex(position);
    const auto column = gridPositions.find(index.x);
    return column != gridPositions.end() && column->second.count(index.y);
}

// Cells outside the grid count as not empty, which keeps the searches inside the room without
// bounds checks of their own.
bool Environment3D::IsEmpty(int x, int z) {
    if (gridPositions.empty()) SetupGridPositions();
    const auto column = gridPositions.find(x);
    if (column == gridPositions.end()) return false;
    const auto cell = column->second.find(z);
    return cell != column->second.end() && !cell->second;
}

bool Environment3D::IsEmptyBlock(int x, int z) {
    if (gridPositions.empty()) SetupGridPositions();
    if (!movable) return false;
    const engine::Bounds area = movable->bounds();
    const int cellX = x * BlockSizeX, cellZ = z * BlockSizeZ;
    // Both ends count, after rounding down: an area from 0.5 to 4.5 accepts cells 0 to 4.
    return cellX >= Floor(area.min().x) && cellX <= Floor(area.max().x) && cellZ >= Floor(area.min().z) &&
           cellZ <= Floor(area.max().z) && IsEmpty(x, z);
}

// Both ends are included, and one cell outside the grid is enough to fail the area. A range whose
// end lies before its start has no cells and passes.
bool Environment3D::IsEmptyArea(int startX, int endX, int startZ, int endZ) {
    for (int x = startX; x <= endX; ++x)
        for (int z = startZ; z <= endZ; ++z)
            if (!IsEmpty(x, z)) return false;
    return true;
}

bool Environment3D::RegistryIndex(engine::GameObject* object) {
    return RegistryPosition(object->transform()->position(), object);
}

bool Environment3D::RegistryPosition(engine::Vector3 position, engine::GameObject* object) {
    return Registry(Floor(position.x), Floor(position.z), object, false);
}

bool Environment3D::Registry(int x, int z, engine::GameObject* object, bool isStatic) {
    // Tested before the old cell is given up, so a refused move leaves the object registered where
    // it was. An object registering again in its own cell is refused too, as that cell is taken.
    if (!IsEmptyBlock(x, z)) return false;
    // A moving object holds one cell at a time; a static one keeps its earlier cells, which lets
    // it cover several.
    if (!isStatic) RemoveExisting(object);
    gridPositions[x][z] = object;
    return true;
}

// Registers the object as static in each cell under the box: x from 1.2 to 2.8 and z from 0.1 to
// 0.9 give (1, 0) and (2, 0). Cells that are refused are passed over without notice, so the object
// may end up holding only some of them.
void Environment3D::Registry(const engine::Bounds& box, engine::GameObject* object) {
    for (int x = Floor(box.min().x) / BlockSizeX; x <= Floor(box.max().x) / BlockSizeX; ++x)
        for (int z = Floor(box.min().z) / BlockSizeZ; z <= Floor(box.max().z) / BlockSizeZ; ++z)
            Registry(x, z, object, true);
}

void Environment3D::RemoveExisting(const engine::GameObject* object) {
    for (auto& [x, column] : gridPositions)
        for (auto& [z, occupant] : column)
            if (occupant && occupant.get() == object) {
                // Set to null and not erased, since a missing key would put the cell outside the
                // room. The search ends at the first match, in ascending x and then z.
                occupant = nullptr;
                return;
            }
}

engine::GameObject* Environment3D::Occupant(int x, int z) {
    // Looked up with find because operator[] would add the missing key and so widen the grid.
    const auto column = gridPositions.find(x);
    if (column == gridPositions.end()) return nullptr;
    const auto cell = column->second.find(z);
    return cell == column->second.end() ? nullptr : cell->second.get();
}

// The result is a cell corner at height 0 even when the object's own cell is free: (3.7, 0.5, 2.4)
// comes back as (3, 0, 2).
engine::Vector3 Environment3D::GetAvailablePosition(engine::Vector3 position, int step, bool skipColumn, int directionX,
                                                    int directionZ) {
    const engine::Vector2Int index = PositionToIndex(position);
    return IndexToPosition(SearchEmptyTile(index.x, index.y, step, skipColumn, directionX, directionZ));
}

engine::Vector3 Environment3D::GetAvailablePosition(const engine::GameObject& object, int step, bool skipColumn,
                                                    int directionX, int directionZ) {
    return GetAvailablePosition(object.transform()->position(), step, skipColumn, directionX, directionZ);
}

// Rings of growing distance around the cell, each tried at its eight compass cells only;
// the direction preference skips cells of the first ring alone. Once a ring lies beyond
// the grid on all four sides the starting cell is the answer, free or not.
engine::Vector2Int Environment3D::SearchEmptyTile(int x, int z, int step, bool skipColumn, int directionX,
                                                  int directionZ) {
    if (IsEmpty(x, z)) return {x, z};
    // The first ring lies at step, and each later one is a cell further out.
    for (int distance = step;; ++distance) {
        const int L = distance;
        // The order is the priority within a ring, with +x first. A positive directionX rules out
        // the cell at -x, and directionZ matters only together with it, ruling out one diagonal: 1
        // and 1 skip (x - L, z) and (x - L, z - L). Unlike the directions, skipColumn holds for
        // all rings.
        const struct {
            int x, z;
            bool skipped;
        } ring[] = {
            {x + L, z, directionX < 0}, {x + L, z - L, directionX < 0 && directionZ > 0},
            {x, z - L, skipColumn},     {x - L, z - L, directionX > 0 && directionZ > 0},
            {x - L, z, directionX > 0}, {x - L, z + L, directionX > 0 && directionZ < 0},
            {x, z + L, skipColumn},     {x + L, z + L, directionX < 0 && directionZ < 0},
        };
        for (const auto& cell : ring)
            if (!cell.skipped && IsEmpty(cell.x, cell.z)) return {cell.x, cell.z};
        // An empty grid has no first column to read below, and no ring could ever find a free
        // cell.
        if (gridPositions.empty()) return {x, z};
        const int next = L + 1;
        const int xFirst = gridPositions.begin()->first, xLast = gridPositions.rbegin()->first;
        const auto& firstColumn = gridPositions.begin()->second;
        // One column can speak for all, because SetupGridPositions gives them the same z range.
        const int zFirst = firstColumn.begin()->first, zLast = firstColumn.rbegin()->first;
        // Looks ahead to the next ring. On a grid from 0 to 9 in both axes, a search from (5, 5)
        // ends after distance 5, as 6 would reach -1 and 11. Without this test a full grid would
        // loop for ever.
        if (z + next > zLast && z - next < zFirst && x - next < xFirst && x + next > xLast) return {x, z};
        directionX = directionZ = 0;
    }
}

// Only looks for a place and registers nothing, so the cells stay free until the caller claims
// them. The answer is the middle of the cell under the box's centre, at height 0: a box with x
// from 2.2 to 3.8 and z from 0.2 to 0.8 that fits where it is gives (3.5, 0, 0.5).
std::optional<engine::Vector3> Environment3D::PlaceOnFreespace(const engine::Bounds& box, int searchSiez) {
    const int minX = Floor(box.min().x), maxX = Floor(box.max().x);
    const int minZ = Floor(box.min().z), maxZ = Floor(box.max().z);
    const int cx = Floor(box.center().x), cz = Floor(box.center().z);
    const auto centreOf = [&](int i, int j) {
        return engine::Vector3{cx + i + 0.5f * BlockSizeX, 0.0f, cz + j + 0.5f * BlockSizeZ};
    };
    if (IsEmptyArea(minX, maxX, minZ, maxZ)) return centreOf(0, 0);
    // Shifts run from the most negative upwards, so the first fit is returned, not the nearest.
    // With a search size of 1 the first try is (-1, -1).
    for (int i = -searchSiez; i <= searchSiez; ++i)
        for (int j = -searchSiez; j <= searchSiez; ++j)
            if (IsEmptyArea(minX + i, maxX + i, minZ + j, maxZ + j)) return centreOf(i, j);
    return std::nullopt;
}

engine::GameObject* Environment3D::GetNeedWaitingLocation(CharacterDailyLife::NeedType needType) const {
    // The enum's number is the list index, so needLocations must follow the order of NeedType. A
    // number beyond the list gives null.
    const auto index = static_cast<std::size_t>(needType);
    return index < needLocations.size() ? needLocations[index].get() : nullptr;
}

// The interactable objects serve a need only for a character with a bubble quest to their
// scene; until characters carry bubble quests none of them does, so the fixtures' station
// items answer.
InteractableObject3D* Environment3D::GetNeedEnvironmentItem(CharacterDailyLife::NeedType needType,
                                                            const CharacterBehaviour& character) const {
    // The first match in list order wins, whatever its distance.
    for (const auto& fixture : environmentItems) {
        if (!fixture || !fixture->unpickableItem) continue;
        InteractableObject3D* item = fixture->unpickableItem.get();
        if (!item->IsIgnore(character) && item->NeedType() == needType) return item;
    }
    return nullptr;
}

EnvironmentInteractive* Environment3D::GetNearestEnvironmentItem(engine::Vector3 position,
                                                                 const CharacterBehaviour& character) const {
    EnvironmentInteractive* nearest = nullptr;
    float best = kFarFixture;
    for (const auto& fixture : environmentItems) {
        if (!fixture || !fixture->unpickableItem || fixture->unpickableItem->IsIgnore(character)) continue;
        const float distance = SquaredDistance(fixture->transform()->position(), position);
        // The strict comparison lets the earlier fixture keep a tie. Distance is measured to the
        // fixture itself, not to its station item.
        if (distance < best) {
            best = distance;
            nearest = fixture.get();
        }
    }
    return nearest;
}

InteractableObject3D* Environment3D::TryToPickItem() const {
    CharacterBehaviour* selected = GameController::LiveSelected();
    if (!selected) return nullptr;
    const engine::Vector3 at = selected->transform()->position();
    InteractableObject3D* nearest = nullptr;
    float best = engine::Mathf::Infinity;
    // No layer is given, so the component lookup does the filtering. A collider need only touch
    // the sphere, so the item's own position can lie further away than the radius.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, kPickRadius)) {
        auto* item = collider->GetComponent<InteractableObject3D>();
        if (!item) continue;
        const float distance = SquaredDistance(item->transform()->position(), at);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

CharacterBehaviour* Environment3D::GetAvailableNearestCharacter(const CharacterBehaviour& character,
                                                                float radious) const {
    const engine::Vector3 at = character.transform()->position();
    CharacterBehaviour* nearest = nullptr;
    float best = kFarCharacter;
    for (CharacterBehaviour* other : FreeCharactersAround(at, radious, characterLayer, character)) {
        const float distance = SquaredDistance(other->transform()->position(), at);
        if (distance < best) {
            best = distance;
            nearest = other;
        }
    }
    return nearest;
}

std::vector<CharacterBehaviour*> Environment3D::GetAvailableCharacters(const CharacterBehaviour& character,
                                                                       float radius) const {
    return FreeCharactersAround(transform()->position(), radius, characterLayer, character);
}

bool Environment3D::IsOnPlaygroundZone(engine::Vector3 position) const {
    // The leading :: names the CheckZone of the global namespace.
    return ::CheckZone::OnAnyZone(position, zoneColliders);
}

// Zones are recognised by object name: it must contain "FlingZone" in exactly this spelling and
// case. Being within the pick radius of such a collider is enough.
bool Environment3D::IsOnFlyingZone(engine::Vector3 position) const {
    const auto colliders = engine::Physics::OverlapSphere(position, kPickRadius);
    return std::any_of(colliders.begin(), colliders.end(), [](const engine::Collider* collider) {
        return collider->gameObject()->name().find("FlingZone") != std::string::npos;
    });
}

// The list may hold an object more than once, and each removal takes out one entry, so two
// additions need two removals before IsItemVoicePlaying turns false.
void Environment3D::RegisterEventItem(engine::GameObject* object, bool isAdd) {
    if (isAdd) {
        itemEventList.emplace_back(object);
    } else {
        const auto found = std::find_if(itemEventList.begin(), itemEventList.end(),
                                        [object](const auto& item) { return item.get() == object; });
        if (found != itemEventList.end()) itemEventList.erase(found);
    }
    // Carries the kind of change, not the resulting state: taking out one of two items sends false
    // while IsItemVoicePlaying is still true. It is sent even if the object was not in the list.
    OnEnvironmentEvent.Invoke(EnvironmentEventType::ItemSound, isAdd);
}

void Environment3D::RemoveItemEvent() {
    // Flipped before the event, so the flag and the value sent agree.
    isRemove = !isRemove;
    OnEnvironmentEvent.Invoke(EnvironmentEventType::RemoveItem, isRemove);
}

} // namespace Zerezore3V
