/*
 * Converts between screen points, world points and a rectangle's own space. The conversions build
 * on each other: the screen point becomes a ray, the ray is cut with the rectangle's plane, the
 * hit is taken into local space, and the containment test compares that with the rectangle's
 * edges. A null rectangle or a ray that misses the plane gives false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screenPos) {
    if (cam) return cam->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    return {{screenPos.x, screenPos.y, -100.0f}, Vector3::forward()};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    return cam ? Vector2(cam->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    // Cleared first, so a caller that ignores the result reads zero and not an old point.
    worldPoint = Vector3::zero();
    if (!rect) return false;
    const Ray ray = ScreenPointToRay(cam, screenPoint);
    // The plane goes through the pivot and is endless; whether the hit lies within the edges is
    // left to RectangleContainsScreenPoint.
    const Plane plane(rect->rotation() * Vector3::back(), rect->position());
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    return RectangleContainsScreenPoint(rect, screenPoint, cam, Vector4());
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam, Vector4 offset) {
    // A rectangle scaled to nothing on either axis covers no point of the screen (its inverse
    // transform would map every point onto its pivot).
    if (!rect) return false;
    const Vector3 scale = rect->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    const Rect r = rect->rect();
    // Points on an edge count as inside. For a rectangle from -50 to 50, an offset with x 10 and z
    // 20 accepts local x from -40 to 30.
    return local.x >= r.xMin() + offset.x && local.y >= r.yMin() + offset.y && local.x <= r.xMax() - offset.z &&
           local.y <= r.yMax() - offset.w;
}

} // namespace engine
