#pragma once
#include "activities/tracing/tracing/BezierConverter.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class BezierDrawer;
class BezierUiArm;
class BezierUiLine;
class BezierUiPoint;

// How the editor snaps one point handle to the next one clicked.
enum class PointSnapType { None = 0, X = 1, Y = 2, XY = 3 };

// The panel of a letter's point handles: it makes the drawer's lines of
// converted chains and a handle for every point of a line. Outside tool mode
// the handles are invisible and cannot be moved; in tool mode it also makes
// the arm handles, snaps handles and takes the editor's keys.
class GamePanel : public Singleton<GamePanel> {
public:
    static constexpr int ArmAmount = 2;
    static constexpr float kWideLine = 10.0f;  // the Up key's width, in tenths
    static constexpr float kNarrowLine = 5.0f; // the Down key's

    engine::Ref<BezierDrawer> drawer;
    engine::ObjectTemplate tempBezierPoint; // a point handle: an image and a BezierUiPoint
    engine::ObjectTemplate tempArmPoint;    // an arm handle: an image, a line and a BezierUiArm
    std::vector<engine::Ref<BezierUiPoint>> pointUIList;
    std::vector<engine::Ref<BezierUiArm>> armUIList;
    bool isTool = true;
    PointSnapType snapType = PointSnapType::None;
    engine::Ref<BezierUiPoint> snappingObject; // the handle waiting to be snapped

    void CreateBezierLine(const std::vector<BezierLine>& lines);
    // A handle for the point and every point after it.
    void CreateBezierPoint(const std::shared_ptr<BezierPoint>& point, BezierUiLine* line);
    BezierUiArm* CreateArmPoint(BezierUiPoint* handle, const std::shared_ptr<BezierPoint>& point,
                                BezierPoint::PointType type);

    // With a snap mode, the first handle waits and the next one clicked moves it.
    void SetSelectUiPoint(BezierUiPoint* handle);
    void SetSnapMode(PointSnapType mode);
    void SetDisplayUiPoint(bool shown);
    void SetDisplayUiArm(bool shown);
    void RemoveBezierPoint(BezierUiPoint* handle);
    void RemoveBezierArm(BezierUiArm* handle);
    void RemoveBezierLine(BezierUiLine* line);

protected:
    void Update() override;
};
