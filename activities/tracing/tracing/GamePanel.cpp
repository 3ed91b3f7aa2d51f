/*
 * Builds and removes the on-screen handles for the points and arms of Bezier lines, while the
 * drawer owns the making and removing of the lines themselves. Every handle made here is listed in
 * pointUIList or armUIList, which the show and hide calls walk, so a handle has to leave its list
 * when it is destroyed. Snapping takes two clicks and keeps the first handle in snappingObject
 * between them. The keys in Update work only in tool mode.
 */
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierUiArm.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <algorithm>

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
    // Follows NextPoint until it is null, so the chain must be open: a ring would create handles
    // without end.
    for (std::shared_ptr<BezierPoint> at = point; at; at = at->NextPoint) {
        engine::GameObject* handle = engine::Object::Instantiate(tempBezierPoint, transform());
        if (!handle) return;
        handle->SetActive(true);
        auto* ui = handle->GetComponent<BezierUiPoint>();
        if (!ui) continue;
        pointUIList.emplace_back(ui);
        ui->Init(at, line, isTool);
    }
}

BezierUiArm* GamePanel::CreateArmPoint(BezierUiPoint* handle, const std::shared_ptr<BezierPoint>& point,
                                       BezierPoint::PointType type) {
    // The arm is made as a child of its point handle, so it moves along with it.
    engine::GameObject* created = engine::Object::Instantiate(tempArmPoint, handle->transform());
    if (!created) return nullptr;
    created->SetActive(true);
    auto* arm = created->GetComponent<BezierUiArm>();
    if (!arm) return nullptr;
    armUIList.emplace_back(arm);
    arm->_point = point;
    arm->_type = type;
    arm->_pointTransform = handle;
    return arm;
}

// The first click stores the handle, the second moves that stored one and leaves the clicked one
// in place. With the first at (2, 5) and the second at (8, 9), X gives (8, 5), Y gives (2, 9) and
// XY gives (8, 9).
void GamePanel::SetSelectUiPoint(BezierUiPoint* handle) {
    if (snapType == PointSnapType::None || !handle) return;
    if (!snappingObject) {
        snappingObject = handle;
        handle->SetSelecting(true);
        return;
    }
    const engine::Vector3 own = snappingObject->transform()->position();
    const engine::Vector3 to = handle->transform()->position();
    const engine::Vector2 snapped = snapType == PointSnapType::X   ? engine::Vector2{to.x, own.y}
                                    : snapType == PointSnapType::Y ? engine::Vector2{own.x, to.y}
                                                                   : engine::Vector2{to.x, to.y};
    snappingObject->SetPointPosition(snapped);
    snappingObject->SetSelecting(false);
    snappingObject = nullptr;
}

void GamePanel::SetSnapMode(PointSnapType mode) {
    snapType = mode;
    // Switching between X, Y and XY keeps the waiting handle; only None lets it go.
    if (mode != PointSnapType::None || !snappingObject) return;
    snappingObject->SetSelecting(false);
    snappingObject = nullptr;
}

void GamePanel::SetDisplayUiPoint(bool shown) {
    for (const auto& handle : pointUIList)
        if (handle) handle->gameObject()->SetActive(shown);
}

void GamePanel::SetDisplayUiArm(bool shown) {
    for (const auto& handle : armUIList)
        if (handle) handle->gameObject()->SetActive(shown);
}

// Takes a non-null handle. Its arms go first, while the handle can still be read; RemoveBezierArm
// changes armUIList and not handle->arms, so this loop is not disturbed.
void GamePanel::RemoveBezierPoint(BezierUiPoint* handle) {
    std::erase_if(pointUIList, [handle](const auto& listed) { return listed.get() == handle; });
    for (const auto& arm : handle->arms)
        if (arm) RemoveBezierArm(arm.get());
    // A removed handle must not stay as the waiting one, or the next click would try to move it.
    if (snappingObject.get() == handle) snappingObject = nullptr;
    engine::Object::Destroy(handle->gameObject());
}

void GamePanel::RemoveBezierArm(BezierUiArm* handle) {
    std::erase_if(armUIList, [handle](const auto& listed) { return listed.get() == handle; });
    engine::Object::Destroy(handle->gameObject());
}

void GamePanel::RemoveBezierLine(BezierUiLine* line) {
    if (drawer) drawer->RemoveLine(line);
}

void GamePanel::Update() {
    if (!isTool || !drawer) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) {
        // A new path line of one point at the world origin.
        engine::GameObject* created = drawer->CreateNewLine();
        if (auto* line = created ? created->GetComponent<BezierUiLine>() : nullptr)
            line->startPoint = std::make_shared<BezierPoint>();
    }
    const bool wide = engine::Input::GetKeyDown(engine::KeyCode::UpArrow);
    // Up wins when both keys go down in the same frame.
    if (wide || engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) {
        drawer->ChangeDrawLineSacle(wide ? kWideLine : kNarrowLine);
    }
}
