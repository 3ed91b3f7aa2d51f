#pragma once
#include "activities/tracing/tracing/BezierPoint.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class UILineRenderer;
} // namespace engine
class BezierDrawer;

// One drawn path line: its chain of points, sampled into its thick line.
class BezierUiLine : public engine::MonoBehaviour {
public:
    std::shared_ptr<BezierPoint> startPoint = std::make_shared<BezierPoint>();
    std::int32_t tilingNumber = 10;
    engine::Ref<engine::UILineRenderer> lineRenderer; // the own object's when not set
    engine::Ref<BezierDrawer> drawer;                 // the drawer that made it

    const std::shared_ptr<BezierPoint>& StartPoint() const { return startPoint; }
    void StartPoint(std::shared_ptr<BezierPoint> point) { startPoint = std::move(point); }

    // Samples the chain again into the thick line and marks it for rebuilding.
    void Draw();
    void Clear();
    // The drawn points, (x, y, 0), in order.
    std::vector<engine::Vector3> GetPositions() const;
    // Unlinks the point; deleting the start makes its next point the start,
    // and deleting the only point removes the line from its drawer and destroys it.
    void DeletePoint(const std::shared_ptr<BezierPoint>& point);

protected:
    void Start() override;
};
