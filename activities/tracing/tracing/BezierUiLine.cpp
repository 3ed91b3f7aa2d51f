/*
 * Keeps a path line's chain of points and its drawn form. Start hands the first point to the
 * handle panel, Draw samples the chain into the renderer, and DeletePoint changes the chain
 * without drawing it again.
 */
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierConverter.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILineRenderer.h"

void BezierUiLine::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::UILineRenderer>();
    if (GamePanel* panel = GamePanel::Instance()) panel->CreateBezierPoint(startPoint, this);
}

void BezierUiLine::Draw() {
    if (!lineRenderer) return;
    lineRenderer->Points(BezierSampling::Sample(startPoint));
    lineRenderer->SetVerticesDirty();
}

void BezierUiLine::Clear() {
    if (lineRenderer) lineRenderer->Points({});
}

// Reads the renderer, not the chain, so it gives the state of the last Draw, and nothing after
// Clear.
std::vector<engine::Vector3> BezierUiLine::GetPositions() const {
    std::vector<engine::Vector3> positions;
    if (!lineRenderer) return positions;
    for (const engine::Vector2& point : lineRenderer->Points()) positions.push_back({point.x, point.y, 0.0f});
    return positions;
}

void BezierUiLine::DeletePoint(const std::shared_ptr<BezierPoint>& point) {
    if (!point) return;
    // Both neighbours are taken before the point's own links are cut. Deleting B from A, B, C
    // joins A to C.
    const std::shared_ptr<BezierPoint> previous = point->PreviousPoint.lock();
    const std::shared_ptr<BezierPoint> next = point->NextPoint;
    if (previous) previous->NextPoint = next;
    if (next) next->PreviousPoint = previous;
    point->NextPoint = nullptr;
    point->PreviousPoint.reset();
    if (point != startPoint) return;
    startPoint = next;
    if (startPoint) return;
    if (drawer) drawer->RemoveLine(this);
    engine::Object::Destroy(gameObject());
}
