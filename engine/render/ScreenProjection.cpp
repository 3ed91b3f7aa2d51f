/*
 * Takes world points through view space and normalised coordinates into the camera's pixel
 * rectangle, from state that stays fixed after construction.
 */
#include "engine/render/ScreenProjection.h"

#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawnParts.h"
#include "engine/render/Rasterizer.h"

#include <cmath>

namespace engine {

ScreenProjection::ScreenProjection(const Camera& camera)
    : camera_(true),
      orthographic_(camera.orthographic()),
      halfHeight_(camera.orthographic() ? camera.orthographicSize()
                                        : std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f)),
      view_(camera.worldToCameraMatrix()),
      projection_(camera.projectionMatrix()),
      pixels_(camera.pixelRect()) {}

Vector3 ScreenProjection::ToScreen(Vector3 world) const {
    if (!camera_) return {world.x, world.y, 0.0f};
    const Vector3 view = view_.MultiplyPoint3x4(world);
    const Vector3 ndc = projection_.MultiplyPoint(view);
    // Normalised -1 to 1 spans the rectangle: x = 0 in one 800 pixels wide starting at 0 lands on
    // 400. Depth comes from view space, where the camera looks down negative z.
    return {pixels_.x + (ndc.x + 1.0f) * 0.5f * pixels_.width, pixels_.y + (ndc.y + 1.0f) * 0.5f * pixels_.height,
            -view.z};
}

void ScreenProjection::Place(std::span<RenderVertex> vertices, const Matrix4x4& localToWorld) const {
    // Overwrites each position, so a second call would project screen pixels again.
    for (RenderVertex& v : vertices) v.position = ToScreen(localToWorld.MultiplyPoint3x4(v.position));
}

float ScreenProjection::PixelsPerUnit(float distance) const {
    if (!camera_) return 1.0f;
    const float half = orthographic_ ? halfHeight_ : halfHeight_ * distance;
    // Orthographic half height 5 over 600 pixels gives 60; in perspective, a distance of zero or
    // less gives 0.
    return half > 0.0f ? pixels_.height / (2.0f * half) : 0.0f;
}

uint64_t ScreenProjection::Key() const {
    return PartKey().Of(camera_).Of(orthographic_).Of(halfHeight_).Of(view_).Of(projection_).Of(pixels_).value();
}

} // namespace engine
