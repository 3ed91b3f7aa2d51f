/*
 * Builds the room's usable items from constants: four fixtures from a table, two toys and a
 * seesaw. Each builder follows the same path: ItemObject makes an inactive object with its box,
 * Visible adds the item component, the builder fills in need, duration and stations, and only then
 * is the object switched on and listed in the room. That order matters, because switching on lets
 * the item's Awake run, and a fixed item registers its box with the live room there. Positions are
 * world positions, even for objects that hang under an item.
 */
#include "playroom/room/RoomItems.h"

#include "playroom/room/Environment3D.h"
#include "playroom/room/Pickable3DAnimateTogether.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/Unpickable3DSeesaw.h"
#include "playroom/room/UnpickableItem3D.h"
#include "playroom/room/furniture/FurnitureBuild.h"
#include "playroom/world/MeshShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Zerezore3V::RoomItems {
namespace {

using engine::Vector3;
using Need = CharacterDailyLife::NeedType;

// A fixture: its box on the floor at (x, z), the need it serves, the share of it a use gives
// over the use's seconds, the animation at its station and where the station stands. The bed
// and the table are the room's furniture; the toilet and the bath show pieces of their own.
struct Fixture {
    const char* name;
    Need need;
    // The middle of the box on the floor; its height is not given, since BuildFixture works it out
    // from the size.
    float x, z;
    Vector3 size;
    float percentFill, duration;
    const char* key;
    // A world position, not an offset from the fixture: the bed reaches from x 3.6 to 5.6, and its
    // station at x 3.0 stands clear of its side.
    Vector3 station;
    // When false, no piece is made and the colour is not read.
    bool ownLook;
    engine::Color color;
};
constexpr std::array<Fixture, 4> kFixtures{{
    {"Bed", Need::Energy, 4.6f, 2.2f, {2.0f, 0.6f, 3.2f}, 60.0f, 5.0f, "sleep", {3.0f, 0.0f, 1.4f}, false, {}},
    {"Toilet",
     Need::Bladder,
     -5.2f,
     -3.8f,
     {0.8f, 0.6f, 0.8f},
     60.0f,
     4.0f,
     "toilet",
     {-4.4f, 0.0f, -3.2f},
     true,
     {0.95f, 0.95f, 1.0f, 1.0f}},
    {"Bath",
     Need::Hygiene,
     4.8f,
     -3.6f,
     {1.8f, 0.6f, 1.0f},
     60.0f,
     5.0f,
     "bath",
     {3.6f, 0.0f, -3.2f},
     true,
     {0.55f, 0.8f, 0.95f, 1.0f}},
    {"Table", Need::Hunger, -3.8f, 2.8f, {2.2f, 1.0f, 1.4f}, 40.0f, 4.0f, "eat", {-3.8f, 0.0f, 1.6f}, false, {}},
}};

// The seesaw at the front of the rug, a seat at each end.
constexpr Vector3 kSeesawAt{0.0f, 0.2f, -3.2f};
constexpr Vector3 kSeesawSize{2.6f, 0.4f, 0.5f};
// Measured from the seesaw's middle. Half its length is 1.3, so each seat stands 0.3 beyond the
// end.
constexpr float kSeatOffset = 1.6f;
constexpr engine::Color kSeesawColor{0.95f, 0.8f, 0.3f, 1.0f};
// The carried toys on the floor, beside the rug: a ball for Fun and a drum that plays.
constexpr Vector3 kBallAt{2.8f, 0.25f, -1.6f};
constexpr Vector3 kDrumAt{-2.8f, 0.25f, -1.6f};
// The toys' height of 0.25 is half of this, which puts them right on the floor; change the two
// together.
constexpr float kToySize = 0.5f;
constexpr engine::Color kBallColor{0.95f, 0.3f, 0.4f, 1.0f};
constexpr engine::Color kDrumColor{0.4f, 0.5f, 0.95f, 1.0f};
constexpr const char* kHand = "Body";
constexpr float kToyFill = 30.0f, kToyDuration = 4.0f, kSeesawDuration = 6.0f;
// The toys' blob shadows: flat discs a little wider than the toy.
constexpr Vector3 kToyShadowSize{0.6f, 0.02f, 0.6f};

// The position is set after the parent and in world space, so a station keeps the place given in
// the constants wherever its item stands.
engine::Transform* Spot(const std::string& name, engine::Transform* parent, Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->position(at);
    return object->transform();
}

// An inactive object with its box and, when it shows a piece of its own, that piece as its
// visible part.
engine::GameObject* ItemObject(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, int layer,
                               const engine::Color* color, const std::shared_ptr<engine::Mesh>& mesh) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Stays off until the builder has set every field, so the item never wakes half filled.
    object->SetActive(false);
    object->transform()->SetParent(parent, false);
    object->transform()->position(at);
    object->layer(layer);
    object->AddComponent<engine::BoxCollider>()->size(size);
    // A null colour means the item has no piece of its own, and the object then has no child yet.
    if (color) MeshShape{mesh, *color}.Make(name + "Piece", object->transform(), Vector3::zero(), size);
    return object;
}

// Takes the first child as the visible part, so it must run before stations or a shadow are added.
// Otherwise the bed, which has no piece, would take its station for one.
template <typename T>
T* Visible(engine::GameObject* object) {
    auto* item = object->AddComponent<T>();
    if (object->transform()->childCount() > 0)
        item->referenceObjects.emplace_back(object->transform()->GetChild(0)->gameObject());
    return item;
}

void BuildFixture(Environment3D& room, engine::Transform* parent, int layer, const Fixture& fixture) {
    const engine::Color* color = fixture.ownLook ? &fixture.color : nullptr;
    // Half the height lifts the box onto the floor: the table, 1.0 high, has its middle at 0.5 and
    // reaches from 0 to 1.
    engine::GameObject* object = ItemObject(fixture.name, parent, {fixture.x, fixture.size.y / 2.0f, fixture.z},
                                            fixture.size, layer, color, MeshShape::UnitBox());
    auto* item = Visible<UnpickableItem3D>(object);
    item->shopItemCode = std::string(fixture.name);
    item->needData = {fixture.need, fixture.percentFill};
    item->progressionDuration = fixture.duration;
    StationData station;
    station.transform = Spot(std::string(fixture.name) + "Station", object->transform(), fixture.station);
    station.animationKey = fixture.key;
    item->stations.push_back(station);
    // With one station, a character walking to the fixture heads straight for the place where it
    // will use it.
    item->waitTransform = station.transform;
    auto* interactive = object->AddComponent<EnvironmentInteractive>();
    // A tap says the fixture's name.
    interactive->item_name_eng = fixture.name;
    // "Bed" becomes "bed". The parameter is an unsigned char because tolower is undefined for
    // negative values.
    std::ranges::transform(interactive->item_name_eng, interactive->item_name_eng.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    interactive->unpickableItem = item;
    object->SetActive(true);
    // The room keeps two lists: the fixture goes into this one, its item into the one that toys
    // and the seesaw share.
    room.environmentItems.emplace_back(interactive);
    room.interactableObjects.emplace_back(item);
}

// Makes a carried toy of type T. The box is a cube of the toy's size although the piece is a
// sphere, and a toy gets a body but no stations.
template <typename T>
T* BuildToy(Environment3D& room, engine::Transform* parent, int layer, const char* name, Vector3 at,
            const engine::Color& color) {
    engine::GameObject* object =
        ItemObject(name, parent, at, Vector3::one() * kToySize, layer, &color, MeshShape::UnitSphere());
    object->AddComponent<engine::Rigidbody>();
    auto* toy = Visible<T>(object);
    toy->shopItemCode = name;
    toy->needData = {Need::Fun, kToyFill};
    toy->progressionDuration = kToyDuration;
    toy->targetElement = kHand;
    toy->animationKey = "play";
    // Added after Visible, so that the toy's piece stays the first child and the shadow is not
    // taken for a part.
    FurnitureBuild::BlobShadow(object->transform(), "Shadow", FurnitureBuild::kShadowColor, kToyShadowSize);
    object->SetActive(true);
    room.interactableObjects.emplace_back(toy);
    return toy;
}

void BuildSeesaw(Environment3D& room, engine::Transform* parent, int layer) {
    engine::GameObject* object =
        ItemObject("Seesaw", parent, kSeesawAt, kSeesawSize, layer, &kSeesawColor, MeshShape::UnitBox());
    auto* seesaw = Visible<Unpickable3DSeesaw>(object);
    seesaw->shopItemCode = "Seesaw";
    seesaw->needData = {Need::Fun, kToyFill};
    seesaw->progressionDuration = kSeesawDuration;
    // Every type rocks on its own animation set.
    seesaw->characterAnimators.emplace();
    for (const CharacterType type :
         {CharacterType::Pira, CharacterType::Dovo, CharacterType::Frillo, CharacterType::Ombly, CharacterType::Robot,
          CharacterType::Zebra, CharacterType::Quibb}) {
        InteractableObject3D::CharacterAnimatorData data;
        data.type = type;
        seesaw->characterAnimators->push_back(data);
    }
    // The left seat comes first and so has index 0, at x -1.6; the right one has index 1, at x
    // 1.6. The seesaw fills its seats in this order and uses the index as the blend value. The
    // seats carry no animation key, since the seesaw plays its own.
    for (const float side : {-1.0f, 1.0f}) {
        StationData station;
        station.transform = Spot(side < 0 ? "SeatLeft" : "SeatRight", object->transform(),
                                 {kSeesawAt.x + side * kSeatOffset, 0.0f, kSeesawAt.z});
        seesaw->stations.push_back(station);
    }
    object->SetActive(true);
    room.interactableObjects.emplace_back(seesaw);
}

} // namespace

// The room must be live before this call, as the fixed items look it up when they are switched on.
void Build(Environment3D& room, engine::Transform* parent, int itemLayer) {
    for (const Fixture& fixture : kFixtures) BuildFixture(room, parent, itemLayer, fixture);
    BuildToy<PickableItem3D>(room, parent, itemLayer, "Ball", kBallAt, kBallColor);
    BuildToy<PickableInstrument3D>(room, parent, itemLayer, "Drum", kDrumAt, kDrumColor);
    BuildSeesaw(room, parent, itemLayer);
}

} // namespace Zerezore3V::RoomItems
