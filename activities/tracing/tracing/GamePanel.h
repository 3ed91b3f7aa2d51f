#pragma once
#include "activities/tracing/tracing/BezierConverter.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class BezierDrawer;
class BezierUiLine;
class BezierUiPoint;

// The panel of a letter's point handles: it makes the drawer's lines of
// converted chains and a handle for every point of a line. Outside tool mode
// the handles are invisible and cannot be moved.
class GamePanel : public Singleton<GamePanel> {
public:
    static constexpr int ArmAmount = 2;

    engine::Ref<BezierDrawer> drawer;
    engine::ObjectTemplate tempBezierPoint; // a point handle: an image and a BezierUiPoint
    std::vector<engine::Ref<BezierUiPoint>> pointUIList;
    bool isTool = true;

    void CreateBezierLine(const std::vector<BezierLine>& lines);
    // A handle for the point and every point after it.
    void CreateBezierPoint(const std::shared_ptr<BezierPoint>& point, BezierUiLine* line);
};
