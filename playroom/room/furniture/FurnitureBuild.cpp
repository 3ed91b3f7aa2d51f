/*
 * Assembles the room's refrigerator, television, flower and background figure from code, and makes
 * blob shadows on request. Each furniture builder follows one path: Thing creates an inactive
 * object, then shapes or pictures, an animation set and the behaviour component are added, and
 * activation comes last. That order matters because components wake on activation and may read
 * what was set before it. Only the television is entered in the room's lists. The positions and
 * sizes at the top depend on one another, so a change to one often needs a change to its partner.
 */
#include "playroom/room/furniture/FurnitureBuild.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/CharacterControlAnimation.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/furniture/DecorateObject.h"
#include "playroom/room/furniture/GreekCharacter.h"
#include "playroom/room/furniture/RefrigeratorEnvironment.h"
#include "playroom/room/furniture/Shadow3D.h"
#include "playroom/room/furniture/TvInteract.h"
#include "playroom/world/MeshShape.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerNames.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Zerezore3V::FurnitureBuild {
namespace {

using engine::Vector3;
using Kind = engine::AnimatorControllerParameterType;

// The refrigerator stands by the left wall, beside the table; its picture on the door.
constexpr Vector3 kFridgeAt{-5.4f, 0.9f, 3.0f};
// Centred at height 0.9 and 1.8 tall, so its base is at y 0; a new height needs a matching change
// of kFridgeAt.
constexpr Vector3 kFridgeSize{0.8f, 1.8f, 0.8f};
constexpr engine::Color kFridgeColor{0.85f, 0.92f, 0.97f, 1.0f};
// The television on its stand at the left wall, between the refrigerator and the door, its
// screen turned to the room; a character watches from in front of it, and a use raises Fun.
constexpr Vector3 kTvAt{-5.75f, 1.2f, 0.8f};
// An object's front is its local -z side here; a yaw of 270 turns that side towards +x, away from
// the left wall.
constexpr float kTvYaw = 270.0f;
constexpr Vector3 kTvSize{1.4f, 0.9f, 0.2f};
constexpr Vector3 kScreenSize{1.2f, 0.7f, 0.02f};
// As high as the television's underside, 1.2 - 0.9 / 2 = 0.75, so the set rests on it.
constexpr Vector3 kStandSize{0.4f, 0.75f, 0.6f};
constexpr engine::Color kTvColor{0.2f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color kScreenColor{0.05f, 0.05f, 0.08f, 1.0f};
constexpr Vector3 kWatchAt{-4.4f, 0.0f, 0.8f};
constexpr float kTvFill = 30.0f, kTvDuration = 6.0f;
// The television's own video, one of the app's built-in files.
constexpr const char* kTvVideo = "Videos/PlayroomTv.mp4";
// The flower in the front right corner, between the door and the bath.
constexpr Vector3 kFlowerAt{5.5f, 0.5f, -2.4f};
constexpr Vector3 kFlowerSize{0.9f, 1.0f, 0.2f};
// The figure walks the back wall's frieze, above the shelf and the claw machine.
constexpr Vector3 kFigureFrom{-2.5f, 2.6f, 4.85f};
// Differs from kFigureFrom in x alone, the one axis GreekCharacter walks along, and lies on the
// other side of x = 0, which its choice of facing counts on.
constexpr Vector3 kFigureTo{2.5f, 2.6f, 4.85f};
constexpr Vector3 kFigureBody{0.3f, 0.5f, 0.1f};
constexpr float kFigureHead = 0.3f;
constexpr engine::Color kFigureColor{0.75f, 0.45f, 0.3f, 1.0f};
// Pictures stand a hair in front of what they lie on.
constexpr float kPictureLift = 0.01f;

engine::GameObject* Thing(const std::string& name, engine::Transform* parent, Vector3 at, int layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Inactive from the start, so that components added later do not wake until the builder has
    // filled their fields and activates the object.
    object->SetActive(false);
    object->transform()->SetParent(parent, false);
    object->transform()->position(at);
    object->layer(layer);
    return object;
}

void Box(engine::GameObject* object, Vector3 size) { object->AddComponent<engine::BoxCollider>()->size(size); }

// A picture of ours facing the room, `front` in front of the object's centre, `width` wide.
void Picture(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite, float front, float width) {
    engine::GameObject* picture = engine::GameObject::Create(object->name() + "Picture");
    picture->transform()->SetParent(object->transform(), false);
    picture->transform()->localPosition({0.0f, 0.0f, -front - kPictureLift});
    // Scales the sprite's natural width to the wanted one: 512 pixels at 100 per unit are 5.12
    // units, so a width of 0.64 gives 0.64 * 100 / 512 = 0.125. A missing or empty sprite leaves
    // the scale alone, and the check also prevents a division by zero.
    if (sprite && sprite->rect().width > 0)
        picture->transform()->localScale(Vector3::one() * (width * sprite->pixelsPerUnit() / sprite->rect().width));
    picture->AddComponent<engine::SpriteRenderer>()->sprite(std::move(sprite));
}

// An animation set of 1 s states, the first the default, with the parameters.
engine::Animator* Animated(engine::GameObject* object, const std::string& name,
                           std::vector<engine::AnimatorControllerParameter> parameters,
                           std::vector<engine::AnimatorState> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    controller->parameters = std::move(parameters);
    controller->layers.push_back({"Base Layer", "", std::move(states), {}});
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(std::move(controller));
    return animator;
}

void BuildRefrigerator(engine::Transform* parent, int layer) {
    engine::GameObject* object = Thing("Refrigerator", parent, kFridgeAt, layer);
    Box(object, kFridgeSize);
    MeshShape{MeshShape::UnitBox(), kFridgeColor}.Make("RefrigeratorPiece", object->transform(), Vector3::zero(),
                                                       kFridgeSize);
    Picture(object, engine::Resources::Load<engine::Sprite>("Zerezore3V/Furniture/fridge"), kFridgeSize.z / 2.0f,
            kFridgeSize.x * 0.8f);
    using Condition = engine::AnimatorConditionMode;
    // The two states lead to each other on the same bool, which RefrigeratorEnvironment flips on
    // the taps it accepts.
    Animated(object, "Refrigerator", {{RefrigeratorEnvironment::kOpen, Kind::Bool}},
             {{"Closed", "", 1.0f, {{"Open", {{Condition::If, RefrigeratorEnvironment::kOpen, 0.0f}}}}},
              {"Open", "", 1.0f, {{"Closed", {{Condition::IfNot, RefrigeratorEnvironment::kOpen, 0.0f}}}}}});
    object->AddComponent<RefrigeratorEnvironment>()->item_name_eng = "refrigerator";
    object->SetActive(true);
}

void BuildTelevision(Environment3D& room, engine::Transform* parent, int layer) {
    // Made under the parent and not under the set, so the set's yaw does not turn it; its centre
    // is placed at half its height to stand it on y 0.
    MeshShape{MeshShape::UnitBox(), kTvColor}.Make("TelevisionStand", parent, {kTvAt.x, kStandSize.y / 2.0f, kTvAt.z},
                                                   kStandSize);
    engine::GameObject* object = Thing("Television", parent, kTvAt, layer);
    object->transform()->rotation(engine::Quaternion::Euler(0.0f, kTvYaw, 0.0f));
    Box(object, kTvSize);
    MeshShape{MeshShape::UnitBox(), kTvColor}.Make("TelevisionPiece", object->transform(), Vector3::zero(), kTvSize);
    engine::GameObject* screen = MeshShape{MeshShape::UnitBox(), kScreenColor}.Make(
        "Screen", object->transform(), {0.0f, 0.0f, -kTvSize.z / 2.0f - kPictureLift}, kScreenSize);
    // The second state's name must stay kPlayState, since PlayAnimation plays it by that name.
    Animated(object, "Television", {}, {{"Idle", "", 1.0f, {}}, {EnvironmentInteractive::kPlayState, "", 1.0f, {}}});

    auto* item = object->AddComponent<UnpickableItem3D>();
    item->shopItemCode = "Television";
    item->needData = {CharacterDailyLife::NeedType::Fun, kTvFill};
    item->progressionDuration = kTvDuration;
    StationData station;
    engine::GameObject* seat = engine::GameObject::Create("TelevisionStation");
    seat->transform()->SetParent(object->transform(), false);
    // A world position under a turned parent: the local offset follows from it, so the seat lands
    // at kWatchAt in spite of the 270 degree yaw.
    seat->transform()->position(kWatchAt);
    station.transform = seat->transform();
    station.lookTarget = object->transform();
    station.animationKey = CharacterControlAnimation::SitKey;
    item->stations.push_back(station);
    item->waitTransform = station.transform;

    auto* tv = object->AddComponent<TvInteract>();
    tv->item_name_eng = "television";
    tv->anim = object->GetComponent<engine::Animator>();
    tv->unpickableItem = item;
    tv->mediaPlayer = object->AddComponent<engine::MediaPlayer>();
    tv->mediaPlayerMat = screen->GetComponent<engine::MeshRenderer>();
    tv->videoDefault = kTvVideo;
    object->SetActive(true);
    room.environmentItems.emplace_back(tv);
    room.interactableObjects.emplace_back(item);
}

void BuildFlower(engine::Transform* parent, int layer) {
    engine::GameObject* object = Thing("Flower", parent, kFlowerAt, layer);
    Box(object, kFlowerSize);
    Picture(object, engine::Resources::Load<engine::Sprite>("Zerezore3V/Furniture/flower"), 0.0f, kFlowerSize.x);
    Animated(object, "Flower", {{DecorateObject::kIdle, Kind::Trigger}},
             {{"Idle", "", 1.0f, {}}, {"Sway", "", 1.0f, {}}});
    object->AddComponent<DecorateObject>();
    object->SetActive(true);
}

void BuildFigure(engine::Transform* parent) {
    engine::GameObject* object = Thing("BackgroundFigure", parent, kFigureFrom, 0);
    MeshShape{MeshShape::UnitBox(), kFigureColor}.Make("Body", object->transform(), Vector3::zero(), kFigureBody);
    // Half of the two heights together, (0.5 + 0.3) / 2 = 0.4, puts the head's centre where the
    // sphere just touches the top of the body.
    MeshShape{MeshShape::UnitSphere(), kFigureColor}.Make(
        "Head", object->transform(), {0.0f, (kFigureBody.y + kFigureHead) / 2.0f, 0.0f}, Vector3::one() * kFigureHead);
    // The parameter names are the ones GreekCharacter sets by string, so both sides must change
    // together.
    Animated(
        object, "BackgroundFigure",
        {{"walkright", Kind::Trigger}, {"walkleft", Kind::Trigger}, {"setIdle", Kind::Trigger}, {"Blend", Kind::Float}},
        {{"Idle", "", 1.0f, {}}});
    auto* figure = object->AddComponent<GreekCharacter>();
    // Each tuple carries a pointer to one of the figure's fields, so the loop fills
    // startMovePostion and endMovePostion directly. The points hang under the room's parent,
    // because as children of the figure they would move along with it. Start reads the end point,
    // so this comes before activation.
    for (const auto& [name, at, end] : {std::tuple{"FigureStart", kFigureFrom, &figure->startMovePostion},
                                        std::tuple{"FigureEnd", kFigureTo, &figure->endMovePostion}}) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetParent(parent, false);
        point->transform()->position(at);
        *end = point->transform();
    }
    object->transform()->rotation(engine::Quaternion::Euler(0.0f, GreekCharacter::kFaceRoom, 0.0f));
    object->SetActive(true);
}

} // namespace

Shadow3D* BlobShadow(engine::Transform* owner, const char* name, engine::Color color, engine::Vector3 size) {
    const int ground = engine::LayerNames::NameToLayer("Ground");
    engine::GameObject* disc = MeshShape{MeshShape::UnitSphere(), color}.Make(name, owner, Vector3::zero(), size);
    auto* shadow = disc->AddComponent<Shadow3D>();
    shadow->referenceTransform = owner;
    // A layer mask has one bit per layer: layer 8 would give 1 << 8 = 256. An unknown name yields
    // a negative index, which must not be shifted by and becomes an empty mask instead.
    shadow->targetLayer = ground < 0 ? 0 : 1 << ground;
    return shadow;
}

void Build(Environment3D& room, engine::Transform* parent, int itemLayer) {
    BuildRefrigerator(parent, itemLayer);
    BuildTelevision(room, parent, itemLayer);
    BuildFlower(parent, itemLayer);
    // The figure takes no item layer; it is made on layer 0.
    BuildFigure(parent);
}

} // namespace Zerezore3V::FurnitureBuild
