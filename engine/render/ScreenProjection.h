#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>

namespace engine {

class Camera;
struct RenderVertex;

// Turns world positions into screen pixels: through a camera (z: the distance in
// front of it), or as they are, for overlay canvases, whose world units are pixels.
// The camera's matrices are taken once, when the projection is made.
class ScreenProjection {
public:
    ScreenProjection() = default; // world units are pixels
    explicit ScreenProjection(const Camera& camera);

    bool throughCamera() const { return camera_; }
    bool perspective() const { return camera_ && !orthographic_; }
    Vector3 ToScreen(Vector3 world) const;
    // Moves vertices from an object's own space (localToWorld) onto the screen.
    void Place(std::span<RenderVertex> vertices, const Matrix4x4& localToWorld) const;
    // Screen pixels per world unit at a distance in front of the camera (1 without one).
    float PixelsPerUnit(float distance) const;
    // A key of everything that places points on the screen: two projections with one key
    // place every point alike.
    uint64_t Key() const;

private:
    bool camera_ = false;
    bool orthographic_ = false;
    float halfHeight_ = 1.0f; // orthographic: half the view's height; perspective: tan(fov / 2)
    Matrix4x4 view_ = Matrix4x4::identity();
    Matrix4x4 projection_ = Matrix4x4::identity();
    Rect pixels_;
};

} // namespace engine
