/*
 * Mixes two camera states field by field, with the lens handled by its own helper and the same t
 * used throughout.
 */
#include "engine/ui/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    return {Mathf::Lerp(a.FieldOfView, b.FieldOfView, t), Mathf::Lerp(a.OrthographicSize, b.OrthographicSize, t),
            Mathf::Lerp(a.NearClipPlane, b.NearClipPlane, t), Mathf::Lerp(a.FarClipPlane, b.FarClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    // Values fill the struct in declaration order, so reordering its fields means reordering them
    // here.
    return {Vector3::Lerp(a.RawPosition, b.RawPosition, t), Quaternion::Slerp(a.RawOrientation, b.RawOrientation, t),
            LensSettings::Lerp(a.Lens, b.Lens, t)};
}

} // namespace engine
