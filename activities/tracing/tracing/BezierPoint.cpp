#include "activities/tracing/tracing/BezierPoint.h"

BezierPoint::~BezierPoint() {
    std::shared_ptr<BezierPoint> next = std::move(NextPoint);
    // Each point taken over here has no successor left when it is freed.
    while (next && next.use_count() == 1) next = std::move(next->NextPoint);
}

bool BezierPoint::HasArm(engine::Vector2 arm) { return static_cast<double>(arm.sqrMagnitude()) >= 1e-10; }

void BezierPoint::Link(const std::shared_ptr<BezierPoint>& point, const std::shared_ptr<BezierPoint>& next) {
    point->NextPoint = next;
    if (next) next->PreviousPoint = point;
}
