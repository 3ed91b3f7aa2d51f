/*
 * Assembles a character from tinted spheres and boxes. Build looks up the type's row in the table
 * of looks, prepares a few shape-and-colour pairs from it and stamps the parts out under one new
 * "Figure" object. Paired parts share one set of constants and are mirrored across x, while the
 * rest sit on the centre line. No state is kept here between calls, so each call makes a separate
 * figure.
 */
#include "playroom/world/CharacterFigure.h"

#include "playroom/world/MeshShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Zerezore3V::CharacterFigure {
namespace {

using engine::Color;
using engine::Vector3;

// Antenna also decides the build: Build makes a figure with it out of boxes instead of spheres.
enum class Ears { Round, Pointed, Antenna };

// A character type's look: its body colour, the colour of its belly, snout and feet, and its ears.
struct Look {
    CharacterType type;
    Color body;
    Color accent;
    Ears ears;
};

// LookOf searches by type, so the order of the rows is free except for the first, which also
// serves any type without a row.
constexpr Look kLooks[] = {
    {CharacterType::Pira, {1.0f, 0.6f, 0.2f, 1.0f}, {1.0f, 0.9f, 0.7f, 1.0f}, Ears::Pointed},
    {CharacterType::Dovo, {0.35f, 0.65f, 1.0f, 1.0f}, {0.85f, 0.95f, 1.0f, 1.0f}, Ears::Round},
    {CharacterType::Frillo, {1.0f, 0.55f, 0.75f, 1.0f}, {1.0f, 0.9f, 0.95f, 1.0f}, Ears::Round},
    {CharacterType::Ombly, {0.6f, 0.45f, 0.9f, 1.0f}, {0.9f, 0.85f, 1.0f, 1.0f}, Ears::Pointed},
    {CharacterType::Robot, {0.7f, 0.75f, 0.8f, 1.0f}, {0.3f, 0.8f, 0.9f, 1.0f}, Ears::Antenna},
    {CharacterType::Zebra, {0.95f, 0.95f, 0.95f, 1.0f}, {0.2f, 0.2f, 0.25f, 1.0f}, Ears::Pointed},
    {CharacterType::Quibb, {0.6f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.95f, 0.6f, 1.0f}, Ears::Round},
};

constexpr Color kEyes{0.12f, 0.1f, 0.15f, 1.0f};

// The figure's parts (local positions and sizes), from the feet up.
constexpr Vector3 kFootSize{0.28f, 0.16f, 0.38f};
// The x offsets of feet, arms, eyes and ears are those of the positive side; Build multiplies them
// by -1 or 1.
constexpr float kFootX = 0.2f;
constexpr Vector3 kBodyAt{0.0f, 0.62f, 0.0f};
constexpr Vector3 kBodySize{1.0f, 1.05f, 0.9f};
constexpr Vector3 kBellyAt{0.0f, 0.58f, -0.3f};
constexpr Vector3 kBellySize{0.6f, 0.7f, 0.4f};
constexpr Vector3 kArmSize{0.28f, 0.28f, 0.28f};
constexpr Vector3 kArmAt{0.52f, 0.7f, -0.05f};
// Positions are centres and sizes full extents: the head spans 1.42 ± 0.4, so 1.02 to 1.82, and
// sinks into the body, whose top is 0.62 + 0.525 = 1.145. Changing one size alone can open a gap
// between parts.
constexpr Vector3 kHeadAt{0.0f, 1.42f, 0.0f};
constexpr Vector3 kHeadSize{0.85f, 0.8f, 0.8f};
constexpr Vector3 kSnoutAt{0.0f, 1.33f, -0.36f};
constexpr Vector3 kSnoutSize{0.3f, 0.2f, 0.18f};
constexpr Vector3 kEyeSize{0.14f, 0.16f, 0.08f};
constexpr Vector3 kEyeAt{0.16f, 1.5f, -0.36f};
constexpr Vector3 kRoundEarSize{0.3f, 0.3f, 0.15f};
constexpr Vector3 kPointedEarSize{0.16f, 0.38f, 0.12f};
constexpr Vector3 kEarAt{0.28f, 1.82f, 0.0f};
constexpr Vector3 kAntennaSize{0.05f, 0.3f, 0.05f};
constexpr Vector3 kAntennaAt{0.0f, 1.95f, 0.0f};
constexpr Vector3 kAntennaTipSize{0.14f, 0.14f, 0.14f};
constexpr Vector3 kAntennaTipAt{0.0f, 2.1f, 0.0f};

const Look& LookOf(CharacterType type) {
    const auto found =
        std::find_if(std::begin(kLooks), std::end(kLooks), [&](const Look& l) { return l.type == type; });
    return found == std::end(kLooks) ? kLooks[0] : *found;
}

} // namespace

engine::GameObject* Build(CharacterType type, engine::Transform* parent) {
    const Look& look = LookOf(type);
    const auto sphere = MeshShape::UnitSphere();
    const auto box = MeshShape::UnitBox();
    const bool boxy = look.ears == Ears::Antenna;
    // Body, arms, head, belly and snout follow this choice; the eyes stay spheres and the feet
    // boxes for every look.
    const auto round = boxy ? box : sphere;
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    figure->transform()->SetParent(parent, false);
    engine::Transform* at = figure->transform();
    const MeshShape body{round, look.body}, accent{round, look.accent}, eye{sphere, kEyes};
    const MeshShape feet{box, look.accent};
    for (const float side : {-1.0f, 1.0f}) {
        const char* name = side < 0 ? "Left" : "Right";
        // Half the foot's height puts its centre at 0.08 and its sole at 0, which stands the
        // figure on its origin.
        feet.Make(std::string(name) + "Foot", at, {side * kFootX, kFootSize.y / 2, -0.05f}, kFootSize);
        body.Make(std::string(name) + "Arm", at, {side * kArmAt.x, kArmAt.y, kArmAt.z}, kArmSize);
        eye.Make(std::string(name) + "Eye", at, {side * kEyeAt.x, kEyeAt.y, kEyeAt.z}, kEyeSize);
        if (look.ears == Ears::Round)
            body.Make(std::string(name) + "Ear", at, {side * kEarAt.x, kEarAt.y, kEarAt.z}, kRoundEarSize);
        // Pointed ears need their own box shape, because the body's shape is a sphere for the
        // looks that have them.
        if (look.ears == Ears::Pointed)
            MeshShape{box, look.body}.Make(std::string(name) + "Ear", at, {side * kEarAt.x, kEarAt.y, kEarAt.z},
                                           kPointedEarSize);
    }
    body.Make("Body", at, kBodyAt, kBodySize);
    accent.Make("Belly", at, kBellyAt, kBellySize);
    body.Make("Head", at, kHeadAt, kHeadSize);
    accent.Make("Snout", at, kSnoutAt, kSnoutSize);
    if (look.ears == Ears::Antenna) {
        MeshShape{box, look.accent}.Make("Antenna", at, kAntennaAt, kAntennaSize);
        MeshShape{sphere, look.accent}.Make("AntennaTip", at, kAntennaTipAt, kAntennaTipSize);
    }
    return figure;
}

} // namespace Zerezore3V::CharacterFigure
