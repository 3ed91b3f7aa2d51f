#include "engine/render/FlatShading.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Light.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The share of a colour that lights a face whatever way it is turned.
constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 1.0f - kAmbient;

} // namespace

FlatShading::FlatShading(const Camera& camera, const Light* light)
    : eye_(camera.transform()->position()),
      forward_(camera.transform()->forward()),
      orthographic_(camera.orthographic()),
      near_(camera.nearClipPlane()),
      light_(light),
      towardsLight_(light ? -light->transform()->forward() : Vector3{}) {}

std::optional<Color> FlatShading::Of(const Vector3 (&corners)[3], Color base) const {
    Vector3 n = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = n.magnitude();
    if (!(length > 0)) return std::nullopt;
    n = n * (1.0f / length);
    // The side the camera sees is the one lit.
    const Vector3 towardsEye = orthographic_ ? -forward_ : eye_ - corners[0];
    if (Vector3::Dot(n, towardsEye) < 0) n = -n;
    if (!light_) {
        const float light = kAmbient + kDiffuse * std::fabs(Vector3::Dot(n, forward_));
        return Color{base.r * light, base.g * light, base.b * light, 1.0f};
    }
    // Wrapped around ("half Lambert"), so that a face the light grazes is still lit a little
    // and only one turned right away from it has the shared share alone.
    const float wrapped = 0.5f + 0.5f * Vector3::Dot(n, towardsLight_);
    const float falls = kDiffuse * wrapped * wrapped * light_->intensity();
    const Color c = light_->color();
    auto lit = [&](float channel, float tint) { return std::min(1.0f, channel * (kAmbient + falls * tint)); };
    return Color{lit(base.r, c.r), lit(base.g, c.g), lit(base.b, c.b), 1.0f};
}

std::vector<Vector3> FlatShading::InFront(const Vector3 (&corners)[3]) const {
    std::vector<Vector3> kept;
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = corners[i], q = corners[(i + 1) % 3];
        const float dp = Depth(p) - near_, dq = Depth(q) - near_;
        if (dp >= 0) kept.push_back(p);
        // An edge that crosses the plane is cut where it does.
        if ((dp >= 0) != (dq >= 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return kept;
}

} // namespace engine
