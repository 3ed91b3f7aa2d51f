/*
 * Builds the room the tests run in and turns points of the world into pointer input. The
 * constructor sets up the camera first, since the virtual cameras copy its pose, and then the room
 * and the controller, whose objects stay inactive until their fields are filled in. Each pointer
 * helper sets the input state and then runs a step, so that a press, a move and a release fall in
 * separate steps.
 */
#include "tests/playroom/room/RoomScene.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/CameraBrain.h"
#include "tests/support/SceneBuilders.h"

namespace room_tests {

using engine::Vector3;
using testing_support::MakeObject;

namespace {

// The box is centred on the object's position, so its edges lie half the size to each side: the
// floor's centre x 0.5 and width 8 give x −3.5..4.5.
engine::BoxCollider* Box(const std::string& name, Vector3 centre, Vector3 size, int layer = 0) {
    engine::GameObject* object = MakeObject(name);
    object->transform()->position(centre);
    object->layer(layer);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size(size);
    return box;
}

} // namespace

RoomScene::RoomScene() {
    engine::Screen::SetResolution(640, 360);
    engine::GameObject* rig = MakeObject("CameraRig");
    engine::GameObject* eye = MakeObject("Camera3D", rig->transform());
    eye->transform()->position({0.5f, 10.0f, -8.0f});
    eye->transform()->LookAt(Vector3{0.5f, 0.0f, 1.0f});
    camera = eye->AddComponent<engine::Camera>();
    eye->AddComponent<engine::CameraBrain>()->defaultBlendTime(0.0f);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* cam = MakeObject("VirtualCam" + std::to_string(i));
        // All five start from the eye's own pose, with camera 0 the only one in focus.
        cam->transform()->position(eye->transform()->position());
        cam->transform()->rotation(eye->transform()->rotation());
        cams.push_back(cam->AddComponent<engine::VirtualCamera>());
        cams.back()->followOffset({0.5f, 10.0f, -8.0f});
        cams.back()->Priority(i == 0 ? Zerezore3V::GameController::CamFocusPriority
                                     : Zerezore3V::GameController::CamLostfocusPriority);
    }

    engine::GameObject* roomObject = MakeObject("Environment3D", nullptr, false);
    room = roomObject->AddComponent<Zerezore3V::Environment3D>();
    room->camera3d = camera;
    // The room takes bit masks while objects take layer numbers: layer 8 becomes 256 and layer 9
    // becomes 512.
    room->groundLayer = 1 << kGround;
    room->characterLayer = 1 << kCharacters;
    room->floor = Box("Floor", {0.5f, 0.0f, 0.85f}, {8.0f, 0.1f, 6.1f});
    room->movable = Box("Movable", {0.5f, 0.0f, 0.85f}, {8.0f, 0.1f, 6.1f});
    room->cameraArea = Box("CameraArea", {0.5f, 0.0f, 0.85f}, {2 * kAreaHalfWidth, 0.1f, 4.0f});
    // The one box on the ground layer; its top, at y −0.15, stays below the floor's underside at
    // −0.05.
    Box("Ground", {0.5f, -0.2f, 0.85f}, {100.0f, 0.1f, 100.0f}, kGround);
    for (const char* wall : {"Left", "Right", "Front", "Back"}) room->invisibleWalls.emplace_back(MakeObject(wall));
    roomObject->SetActive(true);

    engine::GameObject* controllerObject = MakeObject("GameController", nullptr, false);
    dovo = AddCharacter("Dovo", CharacterType::Dovo, {0, 0, 0});
    zebra = AddCharacter("Zebra", CharacterType::Zebra, {3, 0, 2});
    dovo->transform()->SetParent(controllerObject->transform());
    zebra->transform()->SetParent(controllerObject->transform());
    controller = controllerObject->AddComponent<Zerezore3V::GameController>();
    for (engine::VirtualCamera* cam : cams) controller->virtualCams.emplace_back(cam);
    controllerObject->SetActive(true);
}

CountingCharacter* RoomScene::AddCharacter(const std::string& name, CharacterType type, Vector3 at) {
    engine::GameObject* object = MakeObject(name);
    object->transform()->position(at);
    object->layer(kCharacters);
    object->AddComponent<engine::BoxCollider>()->center({0.0f, 0.5f, 0.0f});
    auto* character = object->AddComponent<CountingCharacter>();
    character->characterType = type;
    return character;
}

// The depth is dropped; the result is in pixels of the 640 by 360 screen and can go straight to
// Press or MoveTo.
engine::Vector2 RoomScene::ScreenOf(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void RoomScene::Press(engine::Vector2 at) {
    // The position goes in before the step, so the press is seen at the new point.
    engine::Input::SetMousePosition({at.x, at.y, 0.0f});
    engine::Input::PressMouseButton(0);
    Step();
}

void RoomScene::MoveTo(engine::Vector2 at) {
    engine::Input::SetMousePosition({at.x, at.y, 0.0f});
    Step();
}

void RoomScene::Release() {
    // The pointer stays where the last Press or MoveTo put it.
    engine::Input::ReleaseMouseButton(0);
    Step();
}

} // namespace room_tests
