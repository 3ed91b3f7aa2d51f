#include "engine/physics2d/PlatformEffector2D.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

bool PlatformEffector2D::IsSolidFrom(Vector2 normal) const {
    const Vector2 up = transform()->rotation() * (Quaternion::Euler(0.0f, 0.0f, rotationalOffset_) * Vector3::up());
    // A contact right on the arc's edge (a side wall of a 180° platform) passes.
    return Vector2::Angle(up, normal) < surfaceArc_ * 0.5f;
}

} // namespace engine
