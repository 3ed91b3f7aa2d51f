#pragma once
#include "activities/tracing/tracing/BezierPoint.h"
#include "activities/tracing/tracing/BezierUiBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <array>
#include <memory>

class BezierUiArm;
class BezierUiLine;

// The handle of one point of a drawn path line, on the screen point of its
// position. In the editor a left drag moves the point, a right drag pulls out
// both arms mirrored through it, a left double click on a line's last point
// adds one above it and a right double click deletes the point.
class BezierUiPoint : public BezierUiBehaviour, public engine::IDragHandler {
public:
    static constexpr float kNewPointAbove = 40.0f; // screen pixels

    std::shared_ptr<BezierPoint> point;
    engine::Ref<BezierUiLine> line;
    std::array<engine::Ref<BezierUiArm>, 2> arms; // [0] left, [1] right

    // Places the handle; outside tool mode its image is switched off, in tool
    // mode each present arm gets its handle.
    void Init(std::shared_ptr<BezierPoint> bezierPoint, BezierUiLine* owner, bool isTool);
    // Moves the handle and its point to the screen point; the arms keep their places.
    void SetPointPosition(engine::Vector2 screen);
    void SetSelecting(bool selected);
    // Clears the slot of that arm handle.
    void DeleteArm(BezierUiArm* arm);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDoubleClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    engine::Vector2 ScreenPosition() const;
    BezierUiArm* Arm(BezierPoint::PointType type);
};
