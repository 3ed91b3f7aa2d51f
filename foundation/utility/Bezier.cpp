#include "foundation/utility/Bezier.h"

#include "engine/math/Mathf.h"

namespace Quor::Bezier {

engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t) {
    t = engine::Mathf::Clamp01(t);
    const float w = 1.0f - t;
    return w * w * p0 + 2.0f * w * t * p1 + t * t * p2;
}

} // namespace Quor::Bezier
