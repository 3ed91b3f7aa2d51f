#pragma once

namespace engine {
class Transform;
} // namespace engine

// Where a target lies relative to a transform.
namespace DirectionPrediction {

enum class LRC { Center = 0, Left = 1, Right = 2 };

// The side of the target in the transform's local space, with a dead zone of
// ±offset around the centre.
LRC GetTargetSide(const engine::Transform* transform, const engine::Transform* target, float offset);
// The direction to the target points against the target's up direction;
// false when the two are (nearly) at the same place.
bool IsBehind(const engine::Transform* transform, const engine::Transform* target);

} // namespace DirectionPrediction
