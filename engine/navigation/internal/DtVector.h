#pragma once
#include "engine/math/Vector3.h"

namespace engine::internal {

// A point as the three floats Recast and Detour take.
struct DtVector {
    float v[3] = {0.0f, 0.0f, 0.0f};

    DtVector() = default;
    explicit DtVector(Vector3 p) : v{p.x, p.y, p.z} {}
    explicit DtVector(const float* p) : v{p[0], p[1], p[2]} {}
    Vector3 vector() const { return {v[0], v[1], v[2]}; }
};

} // namespace engine::internal
