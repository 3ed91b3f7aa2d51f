/*
 * Samples the parabola that a push would give a body and puts the points on a line renderer, or
 * clears them again.
 */
#include "playroom/games/soccer/DrawLine.h"

#include "engine/core/Time.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"

void DrawLine::UpdateTrajectory(engine::Vector3 forceVector, const engine::Rigidbody& rigidbody,
                                engine::Vector3 startingPoint) {
    isAiming = true;
    const float g = engine::Physics::gravity().y;
    const engine::Vector3 v = forceVector / rigidbody.mass() * engine::Time::fixedDeltaTime();
    // The time to come back to the starting height: v.y of 4.9 under gravity of -9.8 gives 1
    // second. Without gravity it is 0, which avoids the division and puts all points at the start.
    // With 20 points the last lies at 19/20 of the flight.
    const float flight = g == 0.0f ? 0.0f : 2.0f * v.y / -g;
    linePoints.clear();
    for (std::int32_t i = 0; i < lineSegmentCount; ++i) {
        const float t = flight * static_cast<float>(i) / static_cast<float>(lineSegmentCount);
        linePoints.push_back(
            {startingPoint.x + v.x * t, startingPoint.y + v.y * t + g * t * t / 2.0f, startingPoint.z + v.z * t});
    }
    if (lineRen) {
        lineRen->positionCount(static_cast<std::int32_t>(linePoints.size()));
        lineRen->SetPositions(linePoints);
    }
}

void DrawLine::HideLine() {
    if (lineRen) lineRen->positionCount(0);
    isAiming = false;
}
