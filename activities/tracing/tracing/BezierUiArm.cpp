/*
 * Turns drags on an arm's handle into the arm's place in its point, and draws the line between the
 * two. Pointer places come in as screen coordinates and are stored as world coordinates.
 */
#include "activities/tracing/tracing/BezierUiArm.h"
#include "activities/tracing/tracing/BezierUiPoint.h"
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "engine/core/Transform.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/ui/PointerEventData.h"

void BezierUiArm::Start() {
    if (_lineRenderer) _lineRenderer->positionCount(2);
}

void BezierUiArm::UpdatePosition(engine::Vector2 screen) {
    transform()->position({screen.x, screen.y, 0.0f});
    if (!_point) return;
    const engine::Vector3 world = TraciingRTExtendsion::ScreenToWorld(screen);
    const engine::Vector2 arm{world.x, world.y};
    if (_type == BezierPoint::PointType::ArmLeft) _point->LeftArm(arm);
    else _point->RightArm(arm);
    if (!_lineRenderer) return;
    const engine::Vector2 at = _point->Position();
    // Set again here because this can run before Start, and SetPosition below needs both places to
    // exist.
    _lineRenderer->positionCount(2);
    _lineRenderer->SetPosition(0, {at.x, at.y, 0.0f});
    _lineRenderer->SetPosition(1, world);
}

void BezierUiArm::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.button() == engine::PointerEventData::InputButton::Left) UpdatePosition(eventData.position());
}

// The arm is taken out in three steps: the point gets a zero vector, the point's handle clears its
// slot, and the panel removes this handle last. The slot is found by comparing this pointer, so it
// is cleared before the handle goes.
void BezierUiArm::OnDoubleClick(engine::PointerEventData& eventData) {
    if (eventData.button() != engine::PointerEventData::InputButton::Right) return;
    if (_lineRenderer) _lineRenderer->positionCount(0);
    if (_point) {
        if (_type == BezierPoint::PointType::ArmLeft) _point->LeftArm({});
        else _point->RightArm({});
    }
    if (_pointTransform) _pointTransform->DeleteArm(this);
    if (GamePanel* panel = GamePanel::Instance()) panel->RemoveBezierArm(this);
}
