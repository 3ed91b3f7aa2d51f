/*
 * Converts points by way of the main camera and starts the hint's tween. ScreenToWorld and
 * WorldToScreen are counterparts for points on the plane z = 0, and without a camera both pass x
 * and y through unchanged.
 */
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"

namespace TraciingRTExtendsion {

engine::Vector3 ScreenToWorld(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0.0f};
    // The depth of the plane z = 0 in front of the camera.
    const float depth = -camera->transform()->position().z;
    // The third value is a distance from the camera: a camera at z = -10 gives 10. This fits a
    // camera that looks straight along z.
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    return {world.x, world.y, 0.0f};
}

engine::Vector2 WorldToScreen(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

engine::Vector3 ConvertToWordPosition(const engine::Transform& transform) {
    return ScreenToWorld(ScreenPosition(transform));
}

engine::Vector2 ScreenPosition(const engine::Transform& transform) {
    // Reads the position as pixels, which needs a canvas whose world units are screen pixels.
    const engine::Vector3 position = transform.position();
    return {position.x, position.y};
}

void MovetoTarget(engine::RectTransform* rect, engine::Vector2 target, float duration, float delay,
                  std::function<void()> callback, Quor::Rtype type, EasingType easing) {
    if (!rect) return;
    // The start is read now, before any delay; every type but SizeDelta starts from
    // anchoredPosition.
    const engine::Vector2 from = type == Quor::Rtype::SizeDelta ? rect->sizeDelta() : rect->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(rect, type, easing, from, target, duration, delay, std::move(callback));
}

} // namespace TraciingRTExtendsion
