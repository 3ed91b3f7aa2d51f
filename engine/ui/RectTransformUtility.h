#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class RectTransform;

// Screen ⇄ rectangle conversions. The camera is the canvas's event camera:
// null for screen-space overlay canvases (whose world coordinates are screen
// pixels), the canvas's world camera otherwise.
struct RectTransformUtility {
    // A ray through the screen point: the camera's, or straight along +z from
    // 100 units in front of the screen without a camera.
    static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPos);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
    // Where the ray through the screen point meets the rectangle's plane; false
    // when it does not (plane behind or parallel).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's own space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    // With the rectangle shrunk by offset (left, bottom, right, top); negative values grow it.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                             Vector4 offset);
};

} // namespace engine
