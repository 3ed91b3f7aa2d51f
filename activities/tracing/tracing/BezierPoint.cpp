#include "activities/tracing/tracing/BezierPoint.h"

bool BezierPoint::HasArm(engine::Vector2 arm) { return static_cast<double>(arm.sqrMagnitude()) >= 1e-10; }

void BezierPoint::Link(const std::shared_ptr<BezierPoint>& point, const std::shared_ptr<BezierPoint>& next) {
    point->NextPoint = next;
    if (next) next->PreviousPoint = point;
}
