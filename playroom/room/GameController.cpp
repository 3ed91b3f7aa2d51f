/*
 * Drives the room's cameras and turns pointer input into character actions. Selecting a character
 * records it, points four of the cameras at it and then tells the listeners; SwitchCamera decides
 * by priority which camera is live. Update hands presses, drags and releases to characters and may
 * change the selection. LateUpdate then reads the same pointer to follow or pan, so both depend on
 * the selected character and on IsBlockingCamera. Both also need a live Environment3D for rays
 * into the scene.
 */
#include "playroom/room/GameController.h"

#include "playroom/room/CharacterInstantiate.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/RoomPointer.h"
#include "playroom/room/ZoomInOutZerezore3V.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Physics.h"

#include <string>

namespace Zerezore3V {

void GameController::Awake() {
    Instance(); // registers this controller as the scene's
    selectedVirtualCam = VirtualCamType::PanFollow;
    ClearStations();
    if (CharacterBehaviour* remembered = GetCharacterBehaviourByType(SelectedCharacterType))
        SelectedCharacter(remembered);
}

void GameController::Start() {
    if (characterInstantiate) characterInstantiate->CloneCharacters();
}

// Null for a slot the scene left empty or did not list, so callers test the result instead of the
// vector's size.
engine::VirtualCamera* GameController::Cam(VirtualCamType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < virtualCams.size() ? virtualCams[index].get() : nullptr;
}

engine::VirtualCamera* GameController::LiveCamera() const {
    engine::VirtualCamera* live = nullptr;
    for (const auto& cam : virtualCams)
        if (cam && (!live || cam->Priority() > live->Priority())) live = cam.get();
    return live;
}

// Picking the character that is already selected is not filtered out: the cameras are aimed again
// and the event fires again.
void GameController::SelectedCharacter(CharacterBehaviour* value) {
    if (!value) return;
    if (const engine::VirtualCamera* zoom = Cam(VirtualCamType::Zoom); zoom && zoom->Priority() == CamFocusPriority)
        return;
    // The fields are set before the event, so a listener that asks for the selected character or
    // its type gets the new one.
    selected_ = value;
    selectedCharacter = value->gameObject();
    SelectedCharacterType = value->characterType;
    SetCameraToCharacter(value);
    std::string cameras;
    for (const auto& cam : virtualCams)
        if (cam) cameras += " " + cam->gameObject()->name() + " " + std::to_string(cam->Priority());
    engine::Debug::Log("[GameController] selected " + CharacterName(SelectedCharacterType) + ", cameras" + cameras);
    OnSelectedCharacterChanged.Invoke(SelectedCharacterType);
}

CharacterBehaviour* GameController::GetCharacterBehaviourByType(CharacterType type) const {
    for (CharacterBehaviour* character : GetComponentsInChildren<CharacterBehaviour>(true))
        if (character->characterType == type) return character;
    return nullptr;
}

// One camera gets 20 and the others 10. If the wanted slot is empty, the rest tie at 10 and
// LiveCamera falls back to the first of them, though selectedVirtualCam still names the wanted
// type.
void GameController::SwitchCamera(VirtualCamType camType) {
    for (std::size_t i = 0; i < virtualCams.size(); ++i)
        if (virtualCams[i])
            virtualCams[i]->Priority(i == static_cast<std::size_t>(camType) ? CamFocusPriority : CamLostfocusPriority);
    selectedVirtualCam = camType;
}

// Moves only between PanFollow and ZoomShortSpeak, so speech that starts or ends under another
// camera leaves that camera live.
void GameController::ZoomWhenSpeak(bool isZoomIn) {
    if (isZoomIn && selectedVirtualCam == VirtualCamType::PanFollow) SwitchCamera(VirtualCamType::ZoomShortSpeak);
    else if (!isZoomIn && selectedVirtualCam == VirtualCamType::ZoomShortSpeak) SwitchCamera(VirtualCamType::PanFollow);
}

// ZoomOut is left out because it follows the zoom helper's own object, set in
// SetFollowZoomOutCamera. A null character clears the targets.
void GameController::SetCameraToCharacter(CharacterBehaviour* character) {
    engine::Transform* target = character ? character->transform() : nullptr;
    for (VirtualCamType type :
         {VirtualCamType::PanFollow, VirtualCamType::Zoom, VirtualCamType::ZoomRight, VirtualCamType::ZoomShortSpeak})
        if (engine::VirtualCamera* cam = Cam(type)) cam->Follow(target);
    if (engine::VirtualCamera* right = Cam(VirtualCamType::ZoomRight)) right->LookAt(target);
}

void GameController::SetFollowZoomOutCamera() {
    if (!zoomInOutZerezore3V) return;
    // The helper must be pointed at the character first, since the object read from it next
    // becomes the camera's target.
    zoomInOutZerezore3V->SetFollowToCharacter();
    engine::GameObject* follow = zoomInOutZerezore3V->Follow();
    if (engine::VirtualCamera* zoomOut = Cam(VirtualCamType::ZoomOut))
        zoomOut->Follow(follow ? follow->transform() : nullptr);
}

void GameController::SetBecomeFollow(bool isFollow) {
    if (selectedVirtualCam != VirtualCamType::PanFollow) return;
    if (engine::VirtualCamera* cam = Cam(VirtualCamType::PanFollow))
        cam->Follow(isFollow && selected_ ? selected_->transform() : nullptr);
}

bool GameController::IsBlockingCamera() const {
    if (selected_ && selected_->dontDisturb) return true;
    return selectedVirtualCam != VirtualCamType::PanFollow && selectedVirtualCam != VirtualCamType::ZoomOut;
}

// Replaces the earlier list. Stations without a character are skipped, so positions here need not
// match those in the input.
void GameController::AddStations(const std::vector<StationData>& stations) {
    stationCharacters.clear();
    for (const StationData& station : stations)
        if (station.character) stationCharacters.push_back(station.character->characterType);
}

void GameController::Update() {
    if (IsBlockingCamera()) return;
    const RoomPointer pointer = RoomPointer::Read();
    Environment3D* room = Environment3D::Live();
    if (pointer.pressed) {
        if (pointer.OverUI() || !room || !room->Camera()) return;
        const engine::Ray ray = room->Camera()->ScreenPointToRay(pointer.Screen());
        // The first hit that belongs to a character takes the press; hits on furniture or ground
        // before it are passed over.
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(ray, engine::Physics::Infinity, engine::Physics::AllLayers)) {
            auto* character = hit.collider()->GetComponentInParent<CharacterBehaviour>();
            if (!character) continue;
            character->OnMousePositionDown();
            // The pressed character has been told of the press either way, but the selection stays
            // put while the current character is communicating or must not be disturbed.
            if (character != selected_.get() &&
                (!selected_ || (!selected_->IsCommunicate() && !selected_->dontDisturb)))
                SelectedCharacter(character);
            break;
        }
    }
    if (!selected_) return;
    if (pointer.released) {
        // Returning here also skips the drag call below for this frame.
        if (pointer.OverUI() || (!selected_->IsControlling() && !selected_->IsNormalMode())) return;
        selected_->OnMousePositionUp();
    }
    if (pointer.held) selected_->OnMousePositionDrag();
}

void GameController::LateUpdate() {
    Environment3D* room = Environment3D::Live();
    engine::VirtualCamera* live = LiveCamera();
    if (isZoomOut || !selected_ || !room || !room->Camera() || !live) return;
    const engine::Camera* camera = room->Camera();
    const float y = camera->WorldToScreenPoint(selected_->transform()->position()).y;
    const float width = static_cast<float>(engine::Screen::width());
    // The ground must lie under both border points at the character's screen height, or the camera
    // is left alone this frame. With a width of 1000 the points are x 250 and 750.
    for (const float x : {PercentScreenBorder * width, width - PercentScreenBorder * width})
        if (!engine::Physics::Raycast(camera->ScreenPointToRay({x, y, 0.0f}), Environment3D::RayLength,
                                      room->GroundLayer()))
            return;
    if (IsBlockingCamera()) {
        isCameraFollow = false;
        return;
    }
    const RoomPointer pointer = RoomPointer::Read();
    if (pointer.pressed) {
        lastMousePosition = pointer.position;
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer.Screen()), Environment3D::RayLength,
                                                  room->CharacterLayer());
        // A press on the selected character makes the camera follow; a press anywhere else frees
        // it for panning.
        isCameraFollow = hit && hit->collider()->gameObject() == selected_->gameObject();
        if (!isDelay) live->Follow(isCameraFollow ? selected_->transform() : nullptr);
        live->ForceCameraPosition(live->transform()->position(), live->transform()->rotation());
    }
    // Without a pan in this frame, the target is simply where the live camera stands.
    targetPosition = live->transform()->position();
    if (pointer.released && panned_) {
        panned_ = false;
        engine::Debug::Log("[GameController] panned the room to x " + std::to_string(targetPosition.x));
    }
    if (pointer.held && !isCameraFollow && !draggingObject && !pointer.OverUI()) {
        panned_ = panned_ || pointer.position.x != lastMousePosition.x;
        const engine::Bounds area = room->CameraAreaBounds();
        // Dragging left moves the camera right: from 500 to 470 pixels adds 30 * 0.1 = 3 units to
        // x, kept within the room's camera area. Storing the pointer afterwards makes the next
        // frame count only its own movement.
        targetPosition.x = engine::Mathf::Clamp(live->transform()->position().x +
                                                    (lastMousePosition.x - pointer.position.x) * PanPerPixel,
                                                area.min().x, area.max().x);
        lastMousePosition = pointer.position;
    }
    // Eases from the rendering camera and covers a fifth of the distance: from x 0 towards x 3
    // gives 0.6.
    const engine::Vector3 from = camera->transform()->position();
    live->transform()->position(from + (targetPosition - from) * CameraSpeed);
}

} // namespace Zerezore3V
