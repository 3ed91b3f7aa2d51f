/*
 * Describes each costume object as a row of a table and registers a builder for it by name; the
 * builder makes an empty object with one scaled box or sphere under it.
 */
#include "playroom/room/closet/CostumeTemplates.h"

#include "playroom/world/MeshShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"

#include <string>

namespace Assets::ClosetRoom::CostumeTemplates {
namespace {

using engine::Color;
using engine::Vector3;
using Zerezore3V::MeshShape;

// A costume object: one coloured shape of the given size at the object's origin.
struct Piece {
    const char* name;
    bool round;
    Color color;
    Vector3 size;
};

// Only the bow is a sphere, flattened by its size. A new row needs nothing else to be registered.
constexpr Piece kPieces[] = {
    {"PartyHat", false, {0.95f, 0.35f, 0.6f, 1.0f}, {0.35f, 0.45f, 0.35f}},
    {"Crown", false, {1.0f, 0.82f, 0.2f, 1.0f}, {0.6f, 0.22f, 0.6f}},
    {"StarVest", false, {0.3f, 0.75f, 0.45f, 1.0f}, {0.8f, 0.7f, 0.2f}},
    {"Shoe", false, {0.9f, 0.2f, 0.2f, 1.0f}, {1.15f, 1.1f, 1.1f}},
    {"Bow", true, {0.95f, 0.25f, 0.4f, 1.0f}, {0.4f, 0.2f, 0.15f}},
    {"Headband", false, {1.0f, 1.0f, 1.0f, 1.0f}, {1.05f, 0.12f, 1.05f}},
    {"Jersey", false, {0.2f, 0.45f, 0.95f, 1.0f}, {1.05f, 0.9f, 0.95f}},
};

engine::GameObject* Build(const Piece& piece) {
    engine::GameObject* object = engine::GameObject::Create(piece.name);
    const MeshShape shape{piece.round ? MeshShape::UnitSphere() : MeshShape::UnitBox(), piece.color};
    shape.Make("Shape", object->transform(), {}, piece.size);
    return object;
}

} // namespace

void Register() {
    // Each builder keeps a reference to its row, not a copy. That holds because the table has
    // static storage; a table local to this function would leave the references dangling.
    for (const Piece& piece : kPieces)
        engine::ObjectTemplate::FindOrRegister(std::string("ClosetRoom/Costumes/") + piece.name,
                                               [&piece] { return Build(piece); });
}

} // namespace Assets::ClosetRoom::CostumeTemplates
