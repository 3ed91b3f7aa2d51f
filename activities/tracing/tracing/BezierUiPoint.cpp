/*
 * Joins a point of the curve to its handle on the screen. A left drag moves the point, a right
 * drag pulls out both arms, and a double click adds or deletes a point. The transform holds screen
 * coordinates and the BezierPoint world coordinates, so places are converted on the way between
 * them. Handles are made and removed through GamePanel, while the links of the chain are changed
 * here or in BezierUiLine.
 */
#include "activities/tracing/tracing/BezierUiPoint.h"
#include "activities/tracing/tracing/BezierUiArm.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace {

constexpr engine::Color kSelected{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kUnselected{0.5f, 0.5f, 0.5f, 1.0f};

engine::Vector2 Screen(engine::Vector2 world) { return TraciingRTExtendsion::WorldToScreen({world.x, world.y, 0.0f}); }

std::size_t Slot(BezierPoint::PointType type) { return type == BezierPoint::PointType::ArmLeft ? 0 : 1; }

} // namespace

// The point must not be null. Outside tool mode the handle is placed, but its image is hidden and
// no arms are made.
void BezierUiPoint::Init(std::shared_ptr<BezierPoint> bezierPoint, BezierUiLine* owner, bool isTool) {
    point = std::move(bezierPoint);
    line = owner;
    const engine::Vector2 screen = Screen(point->Position());
    transform()->position({screen.x, screen.y, 0.0f});
    if (auto* image = GetComponent<engine::Image>()) image->enabled(isTool);
    if (!isTool) return;
    if (BezierPoint::HasArm(point->LeftArm())) Arm(BezierPoint::PointType::ArmLeft);
    if (BezierPoint::HasArm(point->RightArm())) Arm(BezierPoint::PointType::ArmRight);
}

// Gives the arm's handle, making it on first use and placing it where the point holds that arm.
// The result is null when there is no panel to make it.
BezierUiArm* BezierUiPoint::Arm(BezierPoint::PointType type) {
    engine::Ref<BezierUiArm>& slot = arms[Slot(type)];
    GamePanel* panel = GamePanel::Instance();
    if (!slot && panel) {
        slot = panel->CreateArmPoint(this, point, type);
        if (slot)
            slot->UpdatePosition(
                Screen(type == BezierPoint::PointType::ArmLeft ? point->LeftArm() : point->RightArm()));
    }
    return slot.get();
}

engine::Vector2 BezierUiPoint::ScreenPosition() const {
    const engine::Vector3 at = transform()->position();
    return {at.x, at.y};
}

void BezierUiPoint::SetPointPosition(engine::Vector2 screen) {
    transform()->position({screen.x, screen.y, 0.0f});
    const engine::Vector3 world = TraciingRTExtendsion::ScreenToWorld(screen);
    point->Position({world.x, world.y});
    for (const engine::Ref<BezierUiArm>& arm : arms) {
        if (!arm) continue;
        const engine::Vector3 at = arm->transform()->position();
        // The arm's handle stays where it is on the screen; the call redraws its line from the
        // point's new place.
        arm->UpdatePosition({at.x, at.y});
    }
}

void BezierUiPoint::SetSelecting(bool selected) {
    if (auto* image = GetComponent<engine::Image>()) image->color(selected ? kSelected : kUnselected);
}

void BezierUiPoint::DeleteArm(BezierUiArm* arm) {
    for (engine::Ref<BezierUiArm>& slot : arms)
        if (slot.get() == arm) slot = nullptr;
}

void BezierUiPoint::OnPointerClick(engine::PointerEventData& eventData) {
    BezierUiBehaviour::OnPointerClick(eventData);
    if (GamePanel* panel = GamePanel::Instance()) panel->SetSelectUiPoint(this);
}

void BezierUiPoint::OnDoubleClick(engine::PointerEventData& eventData) {
    GamePanel* panel = GamePanel::Instance();
    if (!panel || !line) return;
    if (eventData.button() != engine::PointerEventData::InputButton::Left) {
        BezierUiLine* owner = line.get();
        // The owner and the point are copied out first, so that nothing is read from this handle
        // once the panel has removed it.
        const std::shared_ptr<BezierPoint> deleted = point;
        panel->RemoveBezierPoint(this);
        owner->DeletePoint(deleted);
        return;
    }
    // A new point can follow only the last one of the chain; on an earlier point a left double
    // click adds nothing.
    if (point->NextPoint) return;
    const engine::Vector2 above = ScreenPosition() + engine::Vector2{0.0f, kNewPointAbove};
    const engine::Vector3 world = TraciingRTExtendsion::ScreenToWorld(above);
    auto added = std::make_shared<BezierPoint>();
    added->Position({world.x, world.y});
    BezierPoint::Link(point, added);
    panel->CreateBezierPoint(added, line.get());
}

void BezierUiPoint::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 pointer = eventData.position();
    if (eventData.button() == engine::PointerEventData::InputButton::Left) return SetPointPosition(pointer);
    if (eventData.button() != engine::PointerEventData::InputButton::Right) return;
    BezierUiArm* left = Arm(BezierPoint::PointType::ArmLeft);
    BezierUiArm* right = Arm(BezierPoint::PointType::ArmRight);
    if (!left || !right) return;
    const engine::Vector2 handle = ScreenPosition();
    // The other arm goes to the opposite side: with the handle at (100, 100) and the pointer at
    // (130, 120) it is placed at (70, 80).
    const engine::Vector2 mirrored = handle - (pointer - handle);
    // Right of the handle the right arm follows the pointer; left of it, or at the same x, the
    // left arm does.
    const bool rightSide = pointer.x > handle.x;
    (rightSide ? right : left)->UpdatePosition(pointer);
    (rightSide ? left : right)->UpdatePosition(mirrored);
}
