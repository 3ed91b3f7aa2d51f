/*
 * Press, drag step and release share state: OnMouseDown stores two offsets and the press time,
 * OnMouseDrag turns the current ground point into a drag target with the offsets, and OnMouseUp
 * measures the time. Press and drag pass through TryFreeGround, while release repeats its
 * interface and carrying checks but asks for no ground. GameController learns which object is
 * being dragged, and gets null when the drag is over.
 */
#include "playroom/room/Dragable3D.h"

#include "foundation/sound/SoundManager.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/EventsTriggerAll.h"
#include "playroom/room/GameController.h"
#include "playroom/room/RoomPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/Physics.h"

namespace Zerezore3V {

namespace {

bool SelectedCarried() {
    const CharacterBehaviour* selected = GameController::LiveSelected();
    return selected && selected->IsDragging();
}

} // namespace

void Dragable3D::Awake() {
    isOverUi = false;
    // Turns the layer number into a one-bit mask, so layer 8 gives 256 and the ray of a press
    // meets that layer alone. It is taken once, so a later change of layer is not followed.
    layerMask = 1 << gameObject()->layer();
}

bool Dragable3D::TryFreeGround(engine::Vector3& ground) {
    isOverUi = EventsAllDemension::EventsTriggerAll::IsPointerOverUIElement();
    if (isOverUi || SelectedCarried()) return false;
    const Environment3D* room = Environment3D::Live();
    return room && room->TryGroundPosition(ground);
}

void Dragable3D::OnMouseDown() {
    engine::Vector3 ground;
    if (!TryFreeGround(ground)) return;
    const engine::Camera* camera = Environment3D::Instance()->Camera();
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(RoomPointer::Read().Screen()), RaycastDistance, layerMask);
    if (!hit) return;
    const engine::Vector3 h = hit->point();
    const engine::Vector3 p = transform()->position();
    // The offsets add up to ground minus object. With ground x 5, hit 4.2 and object 4 they are
    // 0.8 and 0.2, so a later ground x of 7 gives a drag x of 6.
    offsetFromGround = {ground.x - h.x, 0.0f, ground.z - h.z};
    offsetFromMouse = {h.x - p.x, 0.0f, h.z - p.z};
    clickTime = engine::Time::realtimeSinceStartupAsDouble();
}

void Dragable3D::OnMouseDrag() {
    engine::Vector3 ground;
    if (!TryFreeGround(ground)) return;
    isDragging = true;
    dragPosition = ground - offsetFromGround - offsetFromMouse;
    if (GameController::IsLive()) GameController::Instance()->DraggingObject(gameObject());
}

void Dragable3D::OnMouseUp() {
    isDragging = false;
    isOverUi = EventsAllDemension::EventsTriggerAll::IsPointerOverUIElement();
    if (isOverUi || SelectedCarried()) return;
    if (GameController::IsLive()) GameController::Instance()->DraggingObject(nullptr);
    // Seconds become milliseconds: 0.08 s is 80 and counts as a tap, even if the pointer moved
    // meanwhile.
    if ((engine::Time::realtimeSinceStartupAsDouble() - clickTime) * 1000.0 <= ClickTime) OnMouseClick();
}

void Dragable3D::PlayAudioSfx(std::shared_ptr<engine::AudioClip> clip) {
    SoundManager::Current().PlaySound(std::move(clip));
}

} // namespace Zerezore3V
