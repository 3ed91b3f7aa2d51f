/*
 * Lays a shadow on the surface a ray finds below referenceTransform; Awake stores the starting
 * scale, colour and rotation, and Update works from those, so changes do not build up from frame
 * to frame.
 */
#include "playroom/room/furniture/Shadow3D.h"

#include "engine/graphics/Renderer.h"
#include "engine/physics3d/Physics.h"

#include <algorithm>

namespace Zerezore3V {

void Shadow3D::Awake() {
    originalScale = transform()->localScale();
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
    if (material) originalColor = material->color();
    startRotation = transform()->rotation();
}

// With the defaults, height 0 gives 1, height 2 gives 0.5 and height 5 stops at 0.12 / 4 = 0.03; a
// negative height is held at 1.
float Shadow3D::ScaleAt(float height) const {
    const float d = std::min(MaxDiffY, MaxDiffY - height);
    return std::max(OffsetY, d) / MaxDiffY;
}

void Shadow3D::Update() {
    if (!referenceTransform) return;
    const engine::Vector3 ref = referenceTransform->position();
    const auto hit = engine::Physics::Raycast(ref + engine::Vector3{0.0f, kRayStart, 0.0f}, engine::Vector3::down(),
                                              kRayLength, targetLayer);
    if (!hit) return;
    const float h = hit->point().y;
    if (material) material->color(h <= ref.y + OffsetY ? originalColor : engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    transform()->position({ref.x, h + OffsetY, ref.z});
    // Reads back the position set just above, so the order matters.
    transform()->localScale(originalScale * ScaleAt(ref.y - transform()->position().y));
    transform()->rotation(startRotation);
}

} // namespace Zerezore3V
