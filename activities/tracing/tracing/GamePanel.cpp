#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

void GamePanel::CreateBezierLine(const std::vector<BezierLine>& lines) {
    if (!drawer) return;
    for (const BezierLine& line : lines) {
        engine::GameObject* created = drawer->CreateNewLine();
        auto* drawn = created ? created->GetComponent<BezierUiLine>() : nullptr;
        if (!drawn) continue;
        drawn->startPoint = line.point;
        drawn->tilingNumber = line.tiling;
    }
}

void GamePanel::CreateBezierPoint(const std::shared_ptr<BezierPoint>& point, BezierUiLine* line) {
    for (std::shared_ptr<BezierPoint> at = point; at; at = at->NextPoint) {
        engine::GameObject* handle = engine::Object::Instantiate(tempBezierPoint, transform());
        if (!handle) return;
        handle->SetActive(true);
        auto* ui = handle->GetComponent<BezierUiPoint>();
        if (!ui) continue;
        ui->Init(at, line, isTool);
        pointUIList.emplace_back(ui);
    }
}
