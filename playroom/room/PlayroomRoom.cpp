#include "playroom/room/PlayroomRoom.h"

#include "backend/scenes/SceneName.h"
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/CheckZone.h"
#include "playroom/room/ClassRoomOpenDoor.h"
#include "playroom/room/CharacterTemplates.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/LockCamera.h"
#include "playroom/room/ObjectFollowPlayer.h"
#include "playroom/room/RoomItems.h"
#include "playroom/room/WarpAnimation.h"
#include "playroom/room/Zerezore3VWarp.h"
#include "playroom/room/ZoomInOut.h"
#include "playroom/room/ZoomInOutZerezore3V.h"
#include "playroom/room/furniture/FurnitureBuild.h"
#include "playroom/room/tour/TourScene.h"
#include "playroom/world/MeshShape.h"
#include "playroom/world/RoomBuilder.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerNames.h"
#include "engine/text/EnumNames.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/CameraBrain.h"
#include "engine/ui/VirtualCamera.h"

#include <array>
#include <memory>
#include <utility>

namespace Zerezore3V::PlayroomRoom {
namespace {

using engine::Vector3;

// The room's layers.
constexpr int kGroundLayer = 8, kCharacterLayer = 9, kItemLayer = 10;
// The zones are found by where the character stands, never by the pointer: taps pass through them.
constexpr int kZoneLayer = 2;

// The furnished floor spans x −6..6 and z −5..5; things stand a little inside its walls, the
// camera pans over the middle; the ground reaches well beyond it so that the room's view
// finds ground across the screen.
constexpr Vector3 kFloorSize{12.0f, 0.1f, 10.0f};
constexpr Vector3 kMovableSize{11.0f, 0.1f, 9.0f};
constexpr Vector3 kCameraAreaSize{6.0f, 0.1f, 10.0f};
constexpr Vector3 kGroundSize{60.0f, 0.1f, 40.0f};
constexpr Vector3 kWallSize{0.2f, 1.0f, 3.0f};
constexpr float kWallHeight = 1.5f;

// The room camera above and behind the floor's centre; it cuts to a new live camera in
// half a second. What it shows beyond the room: a light sky blue.
constexpr Vector3 kCamera{0.0f, 8.0f, -10.0f};
constexpr float kBlendTime = 0.5f;
constexpr engine::Color kBeyondTheRoom{0.7f, 0.87f, 1.0f, 1.0f};

// The five virtual cameras, each where it stands from the character it follows and the
// point above the character it faces: the room view, the close views and the whole room.
struct CamSpec {
    const char* name;
    Vector3 offset;
    float lookHeight;
};
constexpr std::array<CamSpec, 5> kCams{{
    {"PanFollow", {0.0f, 8.0f, -10.0f}, 0.0f},
    {"Zoom", {0.0f, 2.5f, -4.0f}, 1.2f},
    {"ZoomRight", {-1.2f, 2.2f, -4.0f}, 1.2f},
    {"ZoomShortSpeak", {0.0f, 3.5f, -5.5f}, 1.0f},
    {"ZoomOut", {0.0f, 11.0f, -14.0f}, 0.0f},
}};
constexpr Vector3 kAnchor{0.0f, 0.0f, 0.0f};

// The cameras start on the room's centre, where Dovo first stands.
constexpr Vector3 kSelectedAt{0.0f, 0.0f, 0.0f};

// The room's first cast: four characters living here, Dovo selected.
const CharacterInstantiate::MemorizeCharacters kDefaultCast{CharacterType::Dovo,
                                                            {{CharacterType::Dovo, SceneName::ZereZore3V},
                                                             {CharacterType::Pira, SceneName::ZereZore3V},
                                                             {CharacterType::Frillo, SceneName::ZereZore3V},
                                                             {CharacterType::Ombly, SceneName::ZereZore3V}}};

// Where a character waits for each need, by the furniture that serves it.
struct NeedSpot {
    const char* name;
    Vector3 at;
};
constexpr std::array<NeedSpot, 5> kNeedSpots{{
    {"BladderSpot", {-5.0f, 0.0f, -4.0f}},
    {"HungerSpot", {-3.8f, 0.0f, 1.6f}}, // by the table
    {"EnergySpot", {4.6f, 0.0f, 0.2f}},  // by the bed
    {"FunSpot", {2.2f, 0.0f, 3.0f}},     // by the toy box
    {"HygieneSpot", {5.0f, 0.0f, -4.0f}},
}};
// The playground: the rug.
constexpr Vector3 kPlaygroundSize{4.0f, 2.0f, 3.0f};

// The walkable area: the floor with its top at height 0, less the furniture's footprints
// (x, z, width, depth), which stand taller than a character climbs.
constexpr Vector3 kWalkableSize{12.0f, 0.1f, 10.0f};
constexpr float kNavigationRadius = 0.4f;
struct Footprint {
    const char* name;
    float x, z, width, depth;
};
constexpr std::array<Footprint, 7> kFootprints{{
    {"TableFootprint", -3.8f, 2.8f, 1.6f, 0.9f},
    {"ToyBoxFootprint", 2.2f, 4.0f, 1.2f, 0.8f},
    {"BedFootprint", 4.6f, 2.2f, 2.0f, 3.2f},
    {"ShelfFootprint", -1.2f, 4.6f, 2.4f, 0.6f},
    {"ToiletFootprint", -5.2f, -3.8f, 0.8f, 0.8f},
    {"BathFootprint", 4.8f, -3.6f, 1.8f, 1.0f},
    {"SeesawFootprint", 0.0f, -3.2f, 2.6f, 0.5f},
}};
constexpr float kFootprintHeight = 1.0f;

// The zoom zone: a strip along the back wall's left end, beyond the cells the characters go to
// on their own (rows up to 4) and reaching as far as a character walks to the wall, so that only the child walks the selected one there; walking
// in shows the whole room and, from the second time, sends the character back to the middle.
constexpr Vector3 kZoomZoneAt{-5.0f, 0.0f, 4.65f};
constexpr Vector3 kZoomZoneSize{2.0f, 2.0f, 0.7f};
constexpr Vector3 kZoomDestination{0.0f, 0.0f, 0.0f};
// The warp between the room and the classroom: a mat in the gap between the shelf and the toy
// box at the back wall, which a tap walks the selected character onto; its zone lies beyond the
// cells the characters go to on their own. An arriving character stands in front of it.
constexpr const char* kWarpId = "ClassRoom";
constexpr Vector3 kWarpAt{0.8f, 0.0f, 4.65f};
constexpr Vector3 kWarpSize{0.8f, 2.0f, 0.7f};
constexpr Vector3 kWarpStation{0.8f, 0.0f, 3.0f};

// The door between the classroom, the furnished room, and the room beside it, the same floor
// bare in another colour: it stands at the left wall in the classroom and at the right wall in
// the other room, each with an arrival point in front of it.
constexpr Vector3 kDoorSize{0.2f, 2.0f, 1.2f};
constexpr Vector3 kDoorInClassRoom{-5.9f, 1.0f, -1.0f};
constexpr Vector3 kDoorInRoom1{5.9f, 1.0f, -1.0f};
constexpr Vector3 kClassRoomStation{-4.8f, 0.0f, -1.0f};
constexpr Vector3 kRoom1Station{4.8f, 0.0f, -1.0f};
constexpr engine::Color kDoorColor{0.6f, 0.4f, 0.25f, 1.0f};
constexpr engine::Color kRoom1Floor{0.85f, 0.8f, 0.95f, 1.0f};
constexpr float kRoom1FloorLift = 0.02f;
constexpr int kDoorCanvasOrder = 5;

// The zoom button, at the right edge of the screen's middle: a round blue button showing a plus
// while the room is close and a minus while it is zoomed out (the control greys it in a zone).
constexpr QuorUI::RectLayout kZoomButton = QuorUI::At({580.0f, 60.0f}, {100.0f, 100.0f});
constexpr int kZoomCanvasOrder = 1;
constexpr int kZoomFont = 64;

int Layer(int number, const char* name) {
    if (engine::LayerNames::NameToLayer(name) < 0) engine::LayerNames::Define(number, name);
    return engine::LayerNames::NameToLayer(name);
}

engine::BoxCollider* Box(const char* name, engine::Transform* parent, Vector3 at, Vector3 size, int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->position(at);
    object->layer(layer);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size(size);
    return box;
}

engine::Camera* BuildCamera() {
    engine::GameObject* rig = engine::GameObject::Create("CameraParent");
    engine::GameObject* eye = engine::GameObject::Create("Camera3D");
    // The scene's main camera: the pointer reaches the room's objects through it.
    eye->tag("MainCamera");
    eye->transform()->SetParent(rig->transform(), false);
    eye->transform()->position(kCamera);
    eye->transform()->LookAt(Vector3{});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor(kBeyondTheRoom);
    eye->AddComponent<engine::CameraBrain>()->defaultBlendTime(kBlendTime);
    return camera;
}

// The characters' navigation surface over the floor, around the furniture.
engine::GameObject* BuildWalkableArea(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("NavMeshSurface");
    object->transform()->SetParent(parent, false);
    object->AddComponent<engine::NavMeshSurface>()->agentRadius(kNavigationRadius);
    Box("Walkable", object->transform(), {0.0f, -kWalkableSize.y / 2.0f, 0.0f}, kWalkableSize);
    for (const Footprint& piece : kFootprints)
        Box(piece.name, object->transform(), {piece.x, kFootprintHeight / 2.0f, piece.z},
            {piece.width, kFootprintHeight, piece.depth});
    return object;
}

// The warp's animation: idle until "play" is set, then its passage.
std::shared_ptr<const engine::AnimatorController> WarpController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Warp";
        made->parameters = {{WarpAnimation::PlayKey, engine::AnimatorControllerParameterType::Bool}};
        made->animationClips = {{"Idle", 1.0f, true, {}}, {"Pass", 1.0f, false, {}}};
        engine::AnimatorControllerLayer layer{
            "Base Layer", "Idle", {{"Idle", "Idle", 0.0f, {}}, {"Pass", "Pass", 1.0f, {}}}, {}};
        layer.states[0].transitions.push_back(
            {"Pass", {{engine::AnimatorConditionMode::If, WarpAnimation::PlayKey, 0.0f}}});
        made->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

// The warp to the other room: its point, zone, animation and arrival station.
void BuildWarp(engine::Transform* parent, SceneName target, engine::GameObject* surface) {
    engine::BoxCollider* point = Box("Warp", parent, kWarpAt, kWarpSize);
    point->isTrigger(true);
    auto* warp = point->gameObject()->AddComponent<Zerezore3VWarp>();
    warp->warpId = kWarpId;
    warp->targetScene = target;
    warp->point = point;
    warp->navMeshSurface = surface;
    engine::GameObject* station = engine::GameObject::Create("WarpStation");
    station->transform()->SetParent(parent, false);
    station->transform()->position(kWarpStation);
    warp->station = station;
    auto* passage = point->gameObject()->AddComponent<WarpAnimation>();
    passage->zone.emplace_back(point);
    passage->targetScene = target;
    passage->anim = point->gameObject()->AddComponent<engine::Animator>();
    passage->anim->runtimeAnimatorController(WarpController());
}

engine::GameObject* Point(const char* name, engine::Transform* parent, Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->position(at);
    return object;
}

// The door, the other room with its own walkable area (hidden till the door is used) and the
// black screen the change happens behind.
void BuildDoor(engine::GameObject* classRoom, engine::GameObject* classRoomArea) {
    engine::Transform* parent = engine::GameObject::Create("DoorPair")->transform();
    engine::GameObject* room1 = engine::GameObject::Create("Room1");
    room1->transform()->SetParent(parent, false);
    MeshShape{MeshShape::UnitBox(), kRoom1Floor}.Make("Room1Floor", room1->transform(), {0.0f, kRoom1FloorLift, 0.0f},
                                                      {kFloorSize.x, kRoom1FloorLift, kFloorSize.z});
    engine::GameObject* area = engine::GameObject::Create("Room1NavMeshSurface");
    area->transform()->SetParent(parent, false);
    area->AddComponent<engine::NavMeshSurface>()->agentRadius(kNavigationRadius);
    Box("Room1Walkable", area->transform(), {0.0f, -kWalkableSize.y / 2.0f, 0.0f}, kWalkableSize);
    room1->SetActive(false);
    area->SetActive(false);

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("DoorCanvas", kDoorCanvasOrder);
    engine::Image* black = QuorUI::MakeImage("BlackScreen", canvas->transform(), QuorUI::Fill());
    black->color(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    black->gameObject()->SetActive(false);

    engine::BoxCollider* box = Box("Door", parent, kDoorInClassRoom, kDoorSize);
    MeshShape{MeshShape::UnitBox(), kDoorColor}.Make("DoorPanel", box->transform(), Vector3::zero(), kDoorSize);
    auto* door = box->gameObject()->AddComponent<ClassRoomOpenDoor>();
    door->classRoom = classRoom;
    door->navMeshClassRoom = classRoomArea;
    door->room1 = room1;
    door->navMeshRoom1 = area;
    door->blackScreen = black->gameObject();
    door->stationClassRoom = Point("ClassRoomStation", parent, kClassRoomStation);
    door->stationRoom1 = Point("Room1Station", parent, kRoom1Station);
    door->positionDoorClassRoom = Point("DoorInClassRoom", parent, kDoorInClassRoom);
    door->positionDoorRoom1 = Point("DoorInRoom1", parent, kDoorInRoom1);
}

engine::GameObject* BuildEnvironment(engine::Camera* camera, SceneName warpTarget) {
    // The room's boxes stand in the world before the room is created, which fits its walls
    // to the floor.
    engine::Transform* parent = engine::GameObject::Create("RoomGeometry")->transform();
    engine::GameObject* object = engine::GameObject::Create("Environment3D");
    object->SetActive(false);
    auto* room = object->AddComponent<Environment3D>();
    // The room's zone test, shared by its zones, the warp's passage and the zoom control.
    object->AddComponent<::CheckZone>();
    const int ground = Layer(kGroundLayer, "Ground");
    room->camera3d = camera;
    room->groundLayer = 1 << ground;
    room->characterLayer = 1 << Layer(kCharacterLayer, "Character");
    room->itemLayer = 1 << Layer(kItemLayer, "Item");
    room->floor = Box("Floor", parent, {}, kFloorSize);
    room->movable = Box("Movable", parent, {}, kMovableSize);
    room->cameraArea = Box("CameraArea", parent, {}, kCameraAreaSize);
    Box("Ground", parent, {0.0f, -kFloorSize.y, 0.0f}, kGroundSize, ground);
    // The walls' local y runs along the floor edge they stand on.
    const std::pair<const char*, Vector3> walls[] = {
        {"LeftWall", {90, 0, 0}}, {"RightWall", {90, 0, 0}}, {"FrontWall", {0, 0, 90}}, {"BackWall", {0, 0, 90}}};
    for (const auto& [name, turn] : walls) {
        engine::BoxCollider* wall = Box(name, parent, {0.0f, kWallHeight, 0.0f}, kWallSize);
        wall->transform()->eulerAngles(turn);
        room->invisibleWalls.emplace_back(wall->gameObject());
    }
    // In NeedType order.
    for (const NeedSpot& need : kNeedSpots) {
        engine::GameObject* spot = engine::GameObject::Create(need.name);
        spot->transform()->SetParent(parent, false);
        spot->transform()->position(need.at);
        room->needLocations.emplace_back(spot);
    }
    engine::GameObject* walkable = BuildWalkableArea(parent);
    BuildWarp(parent, warpTarget, walkable);
    engine::BoxCollider* playground = Box("PlaygroundZone", parent, {}, kPlaygroundSize, kZoneLayer);
    playground->isTrigger(true);
    room->zoneColliders.emplace_back(playground);
    object->SetActive(true);
    RoomItems::Build(*room, parent, Layer(kItemLayer, "Item"));
    FurnitureBuild::Build(*room, parent, Layer(kItemLayer, "Item"));
    return walkable;
}

// The zoom control over the pan-follow and zoom-out cameras: its button and the zone by the
// right wall.
void BuildZoom(const GameController& controller) {
    engine::GameObject* object = engine::GameObject::Create("ZoomInOut");
    object->SetActive(false);
    auto* zoom = object->AddComponent<ZoomInOut>();
    zoom->selectedVirtualFollow = controller.virtualCams[static_cast<int>(VirtualCamType::PanFollow)];
    zoom->selectedVirtualZoomOut = controller.virtualCams[static_cast<int>(VirtualCamType::ZoomOut)];
    engine::BoxCollider* zone = Box("ZoomZone", object->transform(), kZoomZoneAt, kZoomZoneSize, kZoneLayer);
    zone->isTrigger(true);
    zoom->zoomZone.emplace_back(zone);
    engine::GameObject* destination = engine::GameObject::Create("ZoomDestination");
    destination->transform()->SetParent(object->transform(), false);
    destination->transform()->position(kZoomDestination);
    zoom->destinationPosition = destination;

    engine::Transform* canvas = QuorUI::MakeScreenCanvas("ZoomCanvas", kZoomCanvasOrder)->transform();
    engine::Button* button = QuorUI::MakeButton("ZoomButton", canvas, kZoomButton);
    auto* image = static_cast<engine::Image*>(button->targetGraphic());
    image->sprite(engine::Resources::Load<engine::Sprite>("Zerezore3V/ZoomButton"));
    zoom->zoomButton = button;
    zoom->zoomButtonImage = image;
    zoom->plusImage =
        QuorUI::MakeCentredLabel("Plus", button->transform(), QuorUI::Fill(), kZoomFont, "+")->gameObject();
    zoom->minusImage =
        QuorUI::MakeCentredLabel("Minus", button->transform(), QuorUI::Fill(), kZoomFont, "-")->gameObject();
    zoom->minusImage->SetActive(false);
    object->SetActive(true);
}

void BuildController() {
    engine::GameObject* object = engine::GameObject::Create("GameController");
    object->SetActive(false);
    auto* controller = object->AddComponent<GameController>();
    auto* cast = object->AddComponent<CharacterInstantiate>();
    cast->path = object->transform();
    cast->memorizeCharacters = kDefaultCast;
    controller->characterInstantiate = cast;

    engine::GameObject* cams = engine::GameObject::Create("VirtualCameras");
    for (std::size_t i = 0; i < kCams.size(); ++i) {
        engine::GameObject* camObject = engine::GameObject::Create(kCams[i].name);
        camObject->transform()->SetParent(cams->transform(), false);
        camObject->transform()->position(kSelectedAt + kCams[i].offset);
        camObject->transform()->LookAt(kSelectedAt + Vector3{0.0f, kCams[i].lookHeight, 0.0f});
        auto* cam = camObject->AddComponent<engine::VirtualCamera>();
        cam->followOffset(kCams[i].offset);
        cam->Priority(i == 0 ? GameController::CamFocusPriority : GameController::CamLostfocusPriority);
        controller->virtualCams.emplace_back(cam);
    }
    engine::GameObject* anchor = engine::GameObject::Create("ZoomOutAnchor");
    anchor->transform()->position(kAnchor);
    auto* zoomOutAnchor = anchor->AddComponent<ZoomInOutZerezore3V>();
    zoomOutAnchor->follow = anchor;
    controller->zoomInOutZerezore3V = zoomOutAnchor;
    // The whole room's view moves only along the room.
    engine::VirtualCamera* zoomOut = controller->virtualCams.back().get();
    auto* lock = zoomOut->gameObject()->AddComponent<LockCamera>();
    lock->y = lock->z = true;
    lock->startPosition = kAnchor + kCams.back().offset;
    zoomOut->Follow(anchor->transform());
    object->SetActive(true);
    BuildZoom(*controller);
}

} // namespace

void Build(SceneName warpTarget) {
    CharacterTemplates::Register();
    engine::Camera* camera = BuildCamera();
    engine::GameObject* furnished = RoomBuilder::BuildRoom();
    // The room's light keeps level with the selected character, on the camera's side of it.
    if (engine::Transform* sun = furnished->transform()->Find("Sun"))
        sun->gameObject()->AddComponent<ObjectFollowPlayer>();
    BuildDoor(furnished, BuildEnvironment(camera, warpTarget));
    BuildController();
}

void RegisterScenes(const RegisterScene& registerScene, engine::SceneManager::SceneBuilder entries) {
    const auto room = [entries = std::move(entries)](SceneName warpTarget, bool tour = false) {
        return [entries, warpTarget, tour](engine::Scene scene) {
            Build(warpTarget);
            if (entries) entries(scene);
            // The tour runs over the whole room, its interface included.
            if (tour) TourScene::Build();
        };
    };
    registerScene(engine::EnumName(SceneName::ZereZore3V), room(SceneName::Zerezore3VClassRoom));
    registerScene(engine::EnumName(SceneName::Zerezore3VTutorial), room(SceneName::Zerezore3VClassRoom, true));
    registerScene(engine::EnumName(SceneName::Zerezore3VClassRoom), room(SceneName::ZereZore3V));
}

} // namespace Zerezore3V::PlayroomRoom
