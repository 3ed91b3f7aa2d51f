#pragma once
#include "engine/math/Vector2.h"

#include <array>
#include <memory>

// One point of a Bezier letter path: its position and its two control arms,
// all absolute world coordinates; an arm at (0, 0) counts as absent. The points
// of one line form a doubly linked chain, which each point owns onwards.
class BezierPoint {
public:
    enum class PointType { ArmLeft = 0, Center = 1, ArmRight = 2, Count = 3 };

    // Frees the points after it that nothing else holds one by one, not by
    // recursion, so that a long chain cannot exhaust the stack.
    ~BezierPoint();

    engine::Vector2 LeftArm() const { return _armPosition[0]; }
    void LeftArm(engine::Vector2 value) { _armPosition[0] = value; }
    engine::Vector2 Position() const { return _armPosition[1]; }
    void Position(engine::Vector2 value) { _armPosition[1] = value; }
    engine::Vector2 RightArm() const { return _armPosition[2]; }
    void RightArm(engine::Vector2 value) { _armPosition[2] = value; }

    // Whether an arm is present: its squared length is not below 1e-10.
    static bool HasArm(engine::Vector2 arm);

    std::shared_ptr<BezierPoint> NextPoint;
    std::weak_ptr<BezierPoint> PreviousPoint;

    // Links `next` after `point`.
    static void Link(const std::shared_ptr<BezierPoint>& point, const std::shared_ptr<BezierPoint>& next);

private:
    std::array<engine::Vector2, static_cast<std::size_t>(PointType::Count)> _armPosition{};
};
