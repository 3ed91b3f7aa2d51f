/*
 * Finds cameras and converts points between world, viewport and screen space. The way out applies
 * the view matrix, the projection and then the pixel rectangle; the way back scales by the view's
 * extent at the point's depth instead of inverting the projection. Matrices are computed afresh on
 * each call, so a moved transform or resized target needs no invalidation here.
 */
#include "engine/graphics/Camera.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {
namespace {

bool Usable(const Camera* camera) { return camera->enabled() && camera->gameObject()->activeInHierarchy(); }

} // namespace

Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : go->GetComponents<Camera>())
            if (Usable(camera)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled()) out.push_back(camera);
    return out;
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// The rectangle's fractions scale the target: {0.5, 0, 0.5, 1} on an 800 by 600 texture gives
// {400, 0, 400, 600}, and so an aspect of about 0.67 unless one is set.
Rect Camera::pixelRect() const {
    const float w = targetTexture_ ? static_cast<float>(targetTexture_->width()) : static_cast<float>(Screen::width());
    const float h = targetTexture_ ? static_cast<float>(targetTexture_->height()) : static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps the object's own scale from resizing the view. The z flip comes after the
    // inverse, so a point 10 units ahead ends at z = -10.
    const Matrix4x4 placement = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * placement.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    const float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_,
                            farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1, so ndc.x = -0.5 becomes 0.25. Depth comes from the view point, not from
    // ndc, because it must be in world units.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // Half the view's extent at the point's distance.
    const float halfHeight = orthographic_ ? orthographicSize_
                                           : position.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    // With a 60 degree field of view, aspect 2 and z = 10, halfHeight is about 5.77 and halfWidth
    // 11.55, so viewport (1, 0.5) lies at view (11.55, 0, -10).
    const float halfWidth = halfHeight * aspect();
    const Vector3 view{(position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight, -position.z};
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The caller's z is ignored; the ray starts on the near plane.
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    const Vector3 direction = orthographic_ ? transform()->forward() : origin - transform()->position();
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

} // namespace engine
