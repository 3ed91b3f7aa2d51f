/*
 * Lets the pointer pick up a character, carry it over the room's items and throw it. A press
 * records the grip, moves lift and place the character once it has been held long enough, and the
 * release chooses a landing point. Loop runs beside this: during a drag it watches for moves that
 * stop coming, otherwise it brings the character down to its landing point or to the surface under
 * it. Init has to come first, since the press and drag code uses the character's transform
 * unchecked.
 */
#include "playroom/room/CharacterControlPosition.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/RoomPointer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zerezore3V {

namespace {

engine::Camera* RoomCamera() {
    Environment3D* room = Environment3D::Live();
    return room ? room->Camera() : nullptr;
}

// The first hit of the ray through the pointer on the character layer.
std::optional<engine::RaycastHit> CharacterUnderPointer() {
    Environment3D* room = Environment3D::Live();
    if (!room || !room->Camera()) return std::nullopt;
    const engine::Ray ray = room->Camera()->ScreenPointToRay(RoomPointer::Read().Screen());
    return engine::Physics::Raycast(ray, CharacterControlPosition::RaycastDistance, room->CharacterLayer());
}

// The item of a collider that a carried character may use: none when it ignores the selected one.
InteractableObject3D* UsableItem(const engine::Collider* collider) {
    auto* item = collider ? collider->GetComponentInParent<InteractableObject3D>() : nullptr;
    if (!item) return nullptr;
    const CharacterBehaviour* selected = GameController::LiveSelected();
    // With no character selected there is nobody to ignore, so the item counts as usable.
    return selected && item->IsIgnore(*selected) ? nullptr : item;
}

// −1, 0 or 1: the sign of a value, 0 at 0.
int Sign(float value) { return value > 0.0f ? 1 : value < 0.0f ? -1 : 0; }

// Whether two boxes overlap seen from above, touching counted.
bool OverlapFromAbove(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min().x <= b.max().x && b.min().x <= a.max().x && a.min().z <= b.max().z && b.min().z <= a.max().z;
}

} // namespace

void CharacterControlPosition::Init(engine::Transform* character, engine::BoxCollider* body) {
    charTransform = character;
    bodyCollider = body;
}

CharacterControlPosition::CharacterElement CharacterControlPosition::GetElement() const {
    // The collider's shape tells the parts apart: a capsule is the head, a box is the body.
    const auto hit = CharacterUnderPointer();
    if (!hit) return CharacterElement::None;
    if (dynamic_cast<const engine::CapsuleCollider*>(hit->collider())) return CharacterElement::Head;
    if (dynamic_cast<const engine::BoxCollider*>(hit->collider())) return CharacterElement::Body;
    return CharacterElement::None;
}

bool CharacterControlPosition::OnMouseDown() {
    // Cleared before the checks, so that a refused press leaves no earlier drag running.
    isDragBody = false;
    if (!isDragable || RoomPointer::Read().OverUI()) return false;
    holdingTime = 0.0f;
    // A press off the body is still accepted, but isDragBody stays false and the later moves and
    // the release do nothing.
    if (GetElement() != CharacterElement::Body) return true;
    Environment3D* room = Environment3D::Live();
    engine::Vector3 ground;
    if (!room || !room->TryCameraPosition(ground)) return false;
    const auto hit = CharacterUnderPointer();
    if (!hit) return false;
    isDragBody = true;
    // The gap between the ground point and the touched point, taken off again on each move. With
    // ground x 2 and a touch at x 1.5 it is 0.5, so a pointer moved to ground x 3 carries the
    // character to 2.5.
    offsetFromGround = {ground.x - hit->point().x, 0.0f, ground.z - hit->point().z};
    startIndex = Environment3D::PositionToIndex(charTransform->position());
    LookAtCamera();
    return true;
}

bool CharacterControlPosition::OnMouseDrag() {
    if (!isDragBody) return false;
    // Each move refills the time that Loop counts down; when the moves stop, Loop ends the drag as
    // a release would.
    dragDuration = CheckDraggingDuration;
    if (holdingTime < HoldingDuration) {
        holdingTime += engine::Time::deltaTime();
        // The lift is announced once, by the move that crosses HoldingDuration; later moves skip
        // this branch.
        if (holdingTime >= HoldingDuration) OnDragEvent.Invoke(engine::Vector3::up(), 0, nullptr);
        return false;
    }
    Environment3D* room = Environment3D::Live();
    engine::Vector3 ground;
    if (!room || !room->TryCameraPosition(ground)) return false;
    const engine::Vector3 current = charTransform->position();
    // Kept from before the move, so that the release can tell the direction of the throw from the
    // last step.
    previousPosition = current;
    const engine::Vector3 g = ground - offsetFromGround;
    // Must be set before ModifyPosition, which reads this position and then corrects its height
    // and depth.
    dragPosition = {g.x, g.y + PickupHeight, g.z};
    ModifyPosition(g);
    const float d = std::clamp((dragPosition.x - current.x) * DragingSensitive, -1.0f, 1.0f);
    OnDragEvent.Invoke({d, 0.0f, 0.0f}, 0, overObject.get());
    MoveTo(dragPosition);
    return true;
}

void CharacterControlPosition::ModifyPosition(engine::Vector3 ground) {
    Environment3D* room = Environment3D::Live();
    if (!room) return;
    const engine::Vector3 centre{dragPosition.x, dragPosition.y + ItemBoundWidth * 0.5f, dragPosition.z};
    const std::vector<engine::Collider*> items = engine::Physics::OverlapBox(
        centre, {ItemBoundWidth, ItemBoundWidth, CellSize}, engine::Quaternion::identity(), room->ItemLayer());
    if (items.empty()) return;
    InteractableObject3D* below = nullptr;
    if (const auto hit = engine::Physics::Raycast(centre, engine::Vector3::down(), RaycastDistance, room->ItemLayer()))
        below = UsableItem(hit->collider());
    InteractableObject3D* candidate = below;
    float lift = 0.0f;
    float front = std::numeric_limits<float>::max();
    bool frontCounted = false;
    for (const engine::Collider* collider : items) {
        InteractableObject3D* item = UsableItem(collider);
        if (!item) continue;
        const engine::Bounds bounds = collider->bounds();
        const engine::Vector3 o = bounds.center(), e = bounds.extents();
        const float dx = std::fabs(o.x - dragPosition.x);
        if (item->direction == OverDirection::Front) {
            if (dx > e.x + WallBoundWidth) continue;
            // An item approached from the front stops the character short of its low-z face. A box
            // centred at z 4 with half depth 1 gives 3 less WallBoundWidth, and the smallest such
            // value of the items wins.
            const float nearFace = o.z - e.z - WallBoundWidth;
            front = std::min(front, nearFace);
            frontCounted = true;
            if (front == nearFace) candidate = item;
        } else if (item->direction == OverDirection::Up) {
            float above = o.y + e.y + PickupHeight;
            // Beyond the item's side the lift fades in a straight line: a quarter of
            // ItemBoundWidth outside leaves three quarters of it. Farther out than the full width
            // it turns negative, and the max with lift drops it.
            if (dragPosition.x < o.x - e.x || dragPosition.x > o.x + e.x)
                above *= (ItemBoundWidth - (dx - e.x)) / ItemBoundWidth;
            lift = std::max(lift, above);
            // Equality after the max means that this item is the highest so far. It becomes the
            // candidate only when the ray down found no usable item and the body overlaps it from
            // above.
            if (lift == above && !below && bodyCollider && OverlapFromAbove(bodyCollider->bounds(), bounds))
                candidate = item;
        }
    }
    engine::GameObject* hovered = candidate ? candidate->gameObject() : nullptr;
    // Selected is called only when the hovered item changes, the old one being released before the
    // new one is marked.
    if (hovered != overObject.get()) {
        if (auto* old = overObject ? overObject->GetComponent<InteractableObject3D>() : nullptr) old->Selected(false);
        if (candidate) candidate->Selected(true);
    }
    overObject = hovered;
    dragPosition.y += lift;
    // The flag matters because front starts at the largest float, which must not become a depth
    // when no front item counted.
    dragPosition.z = std::max(DefaultMinPositionZ, frontCounted ? front : ground.z);
}

void CharacterControlPosition::OnMouseUp() {
    if (!isDragable || !isDragBody) return;
    isDragBody = false;
    // A press let go before it lifted the body is no drop: nothing was carried or thrown.
    if (holdingTime < HoldingDuration) return;
    if (GameController::IsLive()) GameController::Instance()->SetBecomeFollow(false);
    const engine::Vector3 current = charTransform->position();
    const engine::Vector3 step = current - previousPosition;
    // A character that hardly moved has no throw direction; the zero vector makes the search start
    // at its current place.
    const engine::Vector3 along = step.magnitude() > 0.00001f ? step.normalized() : engine::Vector3::zero();
    Environment3D* room = Environment3D::Live();
    dropPosition =
        room ? room->GetAvailablePosition(current + along * ThrowDistance, 0, true, Sign(step.x), Sign(step.z))
             : current;
    // The rows between the pick-up and the landing, whichever way: from row 5 to row 2 gives 3.
    const int rows = std::abs(startIndex.y - Environment3D::PositionToIndex(dropPosition).y);
    OnDragEvent.Invoke(engine::Vector3::down(), rows, overObject.get());
    LookAtCamera();
}

void CharacterControlPosition::Loop() {
    if (!charTransform) return;
    const float dt = engine::Time::deltaTime();
    if (isDragBody) {
        dragDuration -= dt;
        if (dragDuration <= 0.0f) OnMouseUp();
        return;
    }
    // A zero dropPosition stands for no throw pending; the target is then the surface straight
    // below the character.
    const engine::Vector3 target =
        dropPosition != engine::Vector3::zero() ? dropPosition : CalculatePostionFromRaycast();
    // Nothing here changes dragPosition during the fall, so for a fixed target the speed stays
    // constant and the distance is meant to take FalldownDuration.
    const float speed = engine::Vector3::Distance(target, dragPosition) / FalldownDuration;
    engine::Vector3 position = engine::Vector3::MoveTowards(charTransform->position(), target, speed * dt);
    // The upper bound is raised to the target when that lies above MaxHeight, since std::clamp
    // needs its low bound not to exceed its high one.
    position.y = std::clamp(position.y, target.y, std::max(target.y, MaxHeight));
    charTransform->position(position);
    const bool reached = position == target;
    if (reached) LookAtTarget();
    // A thrown character counts as landed once it stands at its landing point on the ground
    // (it reaches the ground's height before the end of its throw).
    if (reached && position.y <= GroundMaxHeight) {
        dropPosition = engine::Vector3::zero();
        LookAtTarget();
    }
}

void CharacterControlPosition::LookAtTarget() {
    // Zero means that no look target is set. Otherwise the character's own height is used, so it
    // turns without tilting.
    if (dropRotationTarget == engine::Vector3::zero()) return;
    charTransform->LookAt({dropRotationTarget.x, charTransform->position().y, dropRotationTarget.z});
}

void CharacterControlPosition::MoveTo(engine::Vector3 position) {
    charTransform->position(position);
    if (const engine::Camera* camera = RoomCamera()) {
        const engine::Vector3 eye = camera->transform()->position();
        // Keeping its own x makes the character face straight out of the room, whereas
        // LookAtCamera turns it towards the camera's x as well.
        charTransform->LookAt({position.x, eye.y, eye.z});
    }
}

void CharacterControlPosition::LookAtCamera() {
    if (const engine::Camera* camera = RoomCamera()) {
        const engine::Vector3 eye = camera->transform()->position();
        charTransform->LookAt({eye.x, dragPosition.y, eye.z});
    }
}

// Finds the resting height from rays cast down at the body's four corners, starting at height 1.
// The highest hit counts: corners over surfaces at 0.4 and 0.6 give 0.6, and no hit gives the
// floor at 0.
engine::Vector3 CharacterControlPosition::CalculatePostionFromRaycast() {
    const engine::Vector3 own = charTransform->position();
    Environment3D* room = Environment3D::Live();
    if (!bodyCollider || !room) return {own.x, 0.0f, own.z};
    const engine::Bounds body = bodyCollider->bounds();
    const float x0 = body.min().x, x1 = body.max().x, z0 = body.min().z, z1 = body.max().z;
    checkPoints = {engine::Vector3{x0, 1.0f, z0}, {x0, 1.0f, z1}, {x1, 1.0f, z0}, {x1, 1.0f, z1}};
    float height = 0.0f;
    bool found = false;
    for (const engine::Vector3& corner : checkPoints)
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll({corner, engine::Vector3::down()}, RaycastDistance, room->ItemLayer())) {
            // Pickable items are passed over, so the character does not come to rest on top of
            // one.
            if (hit.collider()->GetComponentInParent<PickableItem3D>()) continue;
            // The first hit is taken as it is, so a surface below 0 is not hidden by the starting
            // height.
            height = found ? std::max(height, hit.point().y) : hit.point().y;
            found = true;
        }
    return {own.x, found ? height : 0.0f, own.z};
}

} // namespace Zerezore3V
