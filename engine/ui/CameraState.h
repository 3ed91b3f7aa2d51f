#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a virtual camera gives the real camera of its lens.
struct LensSettings {
    // Vertical, in degrees (perspective cameras).
    float FieldOfView = 60.0f;
    // Half the view's height in world units (orthographic cameras).
    float OrthographicSize = 5.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// The stages of a virtual camera's update, in order: placing it (Body),
// turning it (Aim), shaking it (Noise, nothing here) and the final touch.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

// A camera's pose and lens as a virtual camera computes it each frame.
struct CameraState {
    Vector3 RawPosition;
    Quaternion RawOrientation = Quaternion::identity();
    LensSettings Lens;

    // From a to b at t in [0, 1]: positions and lens straight, orientations by slerp.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

} // namespace engine
