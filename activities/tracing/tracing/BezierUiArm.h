#pragma once
#include "activities/tracing/tracing/BezierPoint.h"
#include "activities/tracing/tracing/BezierUiBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {
class LineRenderer;
} // namespace engine
class BezierUiPoint;

// The handle of one arm of a point: dragged with the left button it moves the
// arm, a right double click removes the arm.
class BezierUiArm : public BezierUiBehaviour, public engine::IDragHandler {
public:
    std::shared_ptr<BezierPoint> _point;
    BezierPoint::PointType _type = BezierPoint::PointType::ArmLeft;
    engine::Ref<BezierUiPoint> _pointTransform;
    engine::Ref<engine::LineRenderer> _lineRenderer; // from the point to the arm

    // Places the handle at the screen point and makes it the arm's absolute place.
    void UpdatePosition(engine::Vector2 screen);
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDoubleClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};
