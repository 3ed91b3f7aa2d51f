#pragma once
#include "engine/math/Vector3.h"

namespace Quor::Bezier {

// The point at t of the quadratic Bezier curve through the control points
// p0, p1, p2; t is limited to 0..1 first.
engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);

} // namespace Quor::Bezier
