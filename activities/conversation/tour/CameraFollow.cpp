/*
 * Moves the camera toward the target along x in fixed steps, leaving y and z alone.
 */
#include "activities/conversation/tour/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <limits>

void CameraFollow::FixedUpdate() {
    if (!_target) return;
    engine::Vector3 at = transform()->position();
    // _velocity carries the speed from step to step; resetting it would make the motion jerk.
    at.x = engine::Mathf::SmoothDamp(at.x, _target->position().x, _velocity, _smoothTime,
                                     std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    transform()->position(at);
}
