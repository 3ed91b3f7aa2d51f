#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace engine {

class Camera;
class Light;

// How a camera sees a mesh's triangles: each in one colour, lit on the side that faces the
// camera, and cut at the camera's near plane.
class FlatShading {
public:
    // Without a light, faces turned towards the camera are lighter, as under a lamp on it.
    FlatShading(const Camera& camera, const Light* light);

    // The colour of a triangle (world corners) of the base colour: a share of it lights the
    // triangle however it is turned, the rest the more the triangle faces the light; null
    // for a triangle without area.
    std::optional<Color> Of(const Vector3 (&corners)[3], Color base) const;
    // The triangle's part in front of the near plane, a convex polygon; empty when none is.
    std::vector<Vector3> InFront(const Vector3 (&corners)[3]) const;

private:
    float Depth(Vector3 point) const { return Vector3::Dot(point - eye_, forward_); }

    Vector3 eye_;
    Vector3 forward_;
    bool orthographic_;
    float near_;
    const Light* light_;
    Vector3 towardsLight_;
};

} // namespace engine
