#pragma once
#include "activities/tracing/tracing/BezierPoint.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>

class BezierUiLine;

// The handle of one point of a drawn path line, on the screen point of its position.
class BezierUiPoint : public engine::MonoBehaviour {
public:
    std::shared_ptr<BezierPoint> point;
    engine::Ref<BezierUiLine> line;

    // Places the handle; outside tool mode its image is switched off.
    void Init(std::shared_ptr<BezierPoint> bezierPoint, BezierUiLine* owner, bool isTool);
};
