#include "foundation/utility/DirectionPrediction.h"

#include "engine/core/Transform.h"

namespace DirectionPrediction {

LRC GetTargetSide(const engine::Transform* transform, const engine::Transform* target, float offset) {
    const float x = transform->InverseTransformPoint(target->position()).x;
    if (x < -offset) return LRC::Left;
    if (x > offset) return LRC::Right;
    return LRC::Center;
}

bool IsBehind(const engine::Transform* transform, const engine::Transform* target) {
    const engine::Vector3 between = target->position() - transform->position();
    if (between.magnitude() <= 1e-5f) return false;
    return engine::Vector3::Dot(between.normalized(), target->up()) < 0.0f;
}

} // namespace DirectionPrediction
