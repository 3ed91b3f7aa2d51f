#pragma once
#include "foundation/utility/EasingType.h"
#include "foundation/utility/Tweener.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

// Conversions between the screen points of the tracing game's UI dots and the
// world points (z = 0) of its lines, through the main camera (the identity
// where a scene has none), and the hint's move.
namespace TraciingRTExtendsion {

engine::Vector3 ScreenToWorld(engine::Vector2 screen);
engine::Vector2 WorldToScreen(engine::Vector3 world);
// The world x and y of the transform's screen position.
engine::Vector3 ConvertToWordPosition(const engine::Transform& transform);
// The transform's position on screen, in pixels.
engine::Vector2 ScreenPosition(const engine::Transform& transform);

// Tweens the rectangle's property from where it is to the target.
void MovetoTarget(engine::RectTransform* rect, engine::Vector2 target, float duration, float delay,
                  std::function<void()> callback, Quor::Rtype type = Quor::Rtype::AnchoredPosition,
                  EasingType easing = EasingType::Linear);

} // namespace TraciingRTExtendsion
