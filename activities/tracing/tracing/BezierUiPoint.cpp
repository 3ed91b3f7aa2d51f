#include "activities/tracing/tracing/BezierUiPoint.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void BezierUiPoint::Init(std::shared_ptr<BezierPoint> bezierPoint, BezierUiLine* owner, bool isTool) {
    point = std::move(bezierPoint);
    line = owner;
    const engine::Vector2 at = point->Position();
    const engine::Vector2 screen = TraciingRTExtendsion::WorldToScreen({at.x, at.y, 0.0f});
    transform()->position({screen.x, screen.y, 0.0f});
    if (auto* image = GetComponent<engine::Image>()) image->enabled(isTool);
}
