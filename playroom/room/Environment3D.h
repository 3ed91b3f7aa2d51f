#pragma once
#include "foundation/core/Singleton.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/Environment3DSeam.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;
class EnvironmentInteractive;
class InteractableObject3D;

enum class EnvironmentEventType : std::int32_t { PlayMusic = 0, ItemSound = 1, RemoveItem = 2, InteractItem = 3 };

// The room of a 3D playroom scene: its floor, the area things may stand on and the area
// the camera may show, and the grid of 1 × 1 cells over the floor on which characters
// and fixed items register. It answers where a position falls, which cells are free and
// where the pointer meets the ground, keeps the room's need spots and fixtures, tracks
// the selected character's playground zones and carries the room's events. Its grid
// lives with the scene; nothing is saved.
class Environment3D : public Singleton<Environment3D>, public Environment3DSeam {
public:
    static constexpr int BlockSizeX = 1;
    static constexpr int BlockSizeZ = 1;
    // The ground's margin inside the floor (none on the far z side).
    static constexpr float Border = 2.0f;
    static constexpr int Left = 0, Right = 1, Front = 2, Back = 3;
    // How far the rays through the pointer and the screen reach.
    static constexpr float RayLength = 1000.0f;

    // The scene's values: set by the room builder before the object is made active (the item
    // layer is the seam's, which the layers below the room read).
    std::int32_t groundLayer = 0;
    std::int32_t characterLayer = 0;
    std::vector<engine::Ref<engine::GameObject>> invisibleWalls;
    engine::Ref<engine::Collider> floor;
    engine::Ref<engine::Collider> movable;
    engine::Ref<engine::Collider> cameraArea;
    std::vector<engine::Ref<engine::GameObject>> needLocations;
    std::vector<engine::Ref<EnvironmentInteractive>> environmentItems;
    std::vector<engine::Ref<engine::Collider>> zoneColliders;
    std::vector<engine::Ref<InteractableObject3D>> interactableObjects;

    bool isRemove = false;
    bool isPlaygroundZone = false;
    engine::Event<EnvironmentEventType, bool> OnEnvironmentEvent;
    engine::Event<bool> OnPlaygroundZoneEnter;

    // The room of the running scene, none while there is none (never made on demand).
    static Environment3D* Live() { return IsLive() ? Instance() : nullptr; }

    engine::Camera* Camera() const { return camera3d.get(); }
    std::int32_t ItemLayer() const { return itemLayer; }
    std::int32_t GroundLayer() const { return groundLayer; }
    std::int32_t CharacterLayer() const { return characterLayer; }

    // Geometry and pointer.
    engine::Bounds CameraAreaBounds() const;
    bool TryGroundPosition(engine::Vector3& position) const;
    bool TryCameraPosition(engine::Vector3& position) const;
    engine::Vector3 MouseToPlanePosition(float zPosition) const;
    void ScrollCameraX(float dx);

    // The grid.
    static engine::Vector2Int PositionToIndex(engine::Vector3 position);
    static engine::Vector3 IndexToPosition(engine::Vector2Int index);
    bool IsMovable(engine::Vector3 position);
    bool IsEmpty(int x, int z);
    bool IsEmptyBlock(int x, int z);
    bool IsEmptyArea(int startX, int endX, int startZ, int endZ);
    bool RegistryIndex(engine::GameObject* object);
    bool RegistryPosition(engine::Vector3 position, engine::GameObject* object);
    bool Registry(int x, int z, engine::GameObject* object, bool isStatic);
    void Registry(const engine::Bounds& box, engine::GameObject* object);
    // The occupant of a cell: none when free or outside the grid.
    engine::GameObject* Occupant(int x, int z);
    engine::Vector3 GetAvailablePosition(engine::Vector3 position, int step, bool skipColumn, int directionX,
                                         int directionZ);
    engine::Vector3 GetAvailablePosition(const engine::GameObject& object, int step, bool skipColumn, int directionX,
                                         int directionZ);
    std::optional<engine::Vector3> PlaceOnFreespace(const engine::Bounds& box, int searchSiez);

    // The room's contents.
    engine::GameObject* GetNeedWaitingLocation(CharacterDailyLife::NeedType needType) const;
    InteractableObject3D* GetNeedEnvironmentItem(CharacterDailyLife::NeedType needType,
                                                 const CharacterBehaviour& character) const;
    EnvironmentInteractive* GetNearestEnvironmentItem(engine::Vector3 position,
                                                      const CharacterBehaviour& character) const;
    InteractableObject3D* TryToPickItem() const;
    CharacterBehaviour* GetAvailableNearestCharacter(const CharacterBehaviour& character, float radious) const;
    std::vector<CharacterBehaviour*> GetAvailableCharacters(const CharacterBehaviour& character, float radius) const;
    bool IsOnPlaygroundZone(engine::Vector3 position) const;
    bool IsOnFlyingZone(engine::Vector3 position) const;

    // Room events and the room's item voice.
    void RegisterEventItem(engine::GameObject* object, bool isAdd);
    bool IsItemVoicePlaying() const { return !itemEventList.empty(); }
    void RemoveItemEvent();

protected:
    // Initialises the quest tracker and fits the walls to the floor.
    void Awake() override;
    // Tracks the selected character's playground zones.
    void Update() override;

private:
    void SetupGridPositions();
    void RemoveExisting(const engine::GameObject* object);
    engine::Vector2Int SearchEmptyTile(int x, int z, int step, bool skipColumn, int directionX, int directionZ);

    // Columns by x, rows by z, in ascending order; entries are never removed.
    std::map<int, std::map<int, engine::Ref<engine::GameObject>>> gridPositions;
    std::vector<engine::Ref<engine::GameObject>> itemEventList;
};

} // namespace Zerezore3V
