/*
 * Builds the playroom as one object tree: a root object is made first, and the floor, walls,
 * furniture and light are then attached under its transform. The furniture comes from a table of
 * sizes and places, so BuildRoom needs one loop for all of it. One box mesh is shared by the walls
 * and the furniture, and their size comes from the scale passed to Make.
 */
#include "playroom/world/RoomBuilder.h"

#include "playroom/world/MeshShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/Light.h"

#include <memory>

namespace Zerezore3V::RoomBuilder {
namespace {

using engine::Color;
using engine::Vector3;

// The room: the floor spans x -6..6 and z -5..5, the walls stand on its back and side edges.
constexpr float kWidth = 12.0f;
constexpr float kDepth = 10.0f;
constexpr float kWallHeight = 4.0f;
constexpr float kWallThickness = 0.2f;
constexpr int32_t kFloorCells = 6;

// Soft nursery colours.
constexpr Color kFloor{0.93f, 0.78f, 0.55f, 1.0f};
constexpr Color kRug{0.45f, 0.72f, 0.95f, 1.0f};
constexpr Color kBackWall{1.0f, 0.92f, 0.78f, 1.0f};
constexpr Color kSideWall{0.98f, 0.85f, 0.88f, 1.0f};
constexpr Color kTable{0.85f, 0.55f, 0.3f, 1.0f};
constexpr Color kToyBox{0.95f, 0.35f, 0.35f, 1.0f};
constexpr Color kBed{0.55f, 0.8f, 0.5f, 1.0f};
constexpr Color kPillow{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kShelf{0.7f, 0.5f, 0.85f, 1.0f};

// The sun: from above the front left, a little warm.
constexpr Vector3 kSunAngles{50.0f, 30.0f, 0.0f};
constexpr Color kSunColor{1.0f, 0.97f, 0.9f, 1.0f};

// A piece of furniture: a box of its size standing on the floor at (x, z).
struct Piece {
    const char* name;
    Color color;
    float x, z;
    Vector3 size;
    float raised = 0.0f; // above the floor, for one piece standing on another
};

// Height of a stacked piece must match what carries it: TableTop is raised 0.85, the height of
// TableLegs, and Pillow 0.6, the height of Bed. The walls are centred on the room's edges, so
// their inner faces lie 0.1 inside: Shelf at z 4.6 with depth 0.6 ends at 4.9, exactly at the back
// wall.
constexpr Piece kFurniture[] = {
    {"TableTop", kTable, -3.8f, 2.8f, {2.2f, 0.15f, 1.4f}, 0.85f},
    {"TableLegs", kTable, -3.8f, 2.8f, {1.6f, 0.85f, 0.9f}},
    {"ToyBox", kToyBox, 2.2f, 4.0f, {1.2f, 0.8f, 0.8f}},
    {"Bed", kBed, 4.6f, 2.2f, {2.0f, 0.6f, 3.2f}},
    {"Pillow", kPillow, 4.6f, 3.3f, {1.4f, 0.25f, 0.7f}, 0.6f},
    {"Shelf", kShelf, -1.2f, 4.6f, {2.4f, 1.8f, 0.6f}},
    {"Rug", kRug, 0.0f, 0.0f, {4.0f, 0.05f, 3.0f}},
};

} // namespace

engine::GameObject* BuildRoom() {
    engine::GameObject* room = engine::GameObject::Create("Room");
    engine::Transform* parent = room->transform();
    const MeshShape floor{std::make_shared<engine::Mesh>(engine::Mesh::Plane({kWidth, kDepth}, kFloorCells)), kFloor};
    floor.Make("Floor", parent, {}, {1.0f, 1.0f, 1.0f});
    const auto box = MeshShape::UnitBox();
    // Positions are box centres, so half the wall height lifts the lower edge to the floor at y 0.
    MeshShape{box, kBackWall}.Make("BackWall", parent, {0.0f, kWallHeight / 2, kDepth / 2},
                                   {kWidth, kWallHeight, kWallThickness});
    // The sign picks both name and place: -1 gives LeftWall at x -6, 1 gives RightWall at x 6.
    for (const float side : {-1.0f, 1.0f})
        MeshShape{box, kSideWall}.Make(side < 0 ? "LeftWall" : "RightWall", parent,
                                       {side * kWidth / 2, kWallHeight / 2, 0.0f},
                                       {kWallThickness, kWallHeight, kDepth});
    // Half the height is added to put the underside at the raised value: TableTop gets y 0.85 +
    // 0.075 = 0.925 and spans 0.85 to 1.0.
    for (const Piece& piece : kFurniture)
        MeshShape{box, piece.color}.Make(piece.name, parent, {piece.x, piece.raised + piece.size.y / 2, piece.z},
                                         piece.size);
    // The sun hangs under the room too, so the returned root holds the light as well as the
    // shapes.
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetParent(parent, false);
    sun->transform()->localEulerAngles(kSunAngles);
    engine::Light* light = sun->AddComponent<engine::Light>();
    light->color(kSunColor);
    return room;
}

} // namespace Zerezore3V::RoomBuilder
