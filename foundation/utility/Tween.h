#pragma once
#include "foundation/utility/Tweener.h"

#include <functional>

// Starters of tweens. Each returns at once; the first write happens on a later frame.
namespace Quor::Tween {

// On a new Tweener of the target's own object, so the tween dies with it. An
// absent target raises std::invalid_argument and starts nothing.
void Transform(engine::Transform* target, Ttype type, engine::Vector3 from, engine::Vector3 to, float duration,
               float delay, EasingType easingType, Tweener::Callback callback);
void Transform(engine::RectTransform* target, Rtype type, engine::Vector2 from, engine::Vector2 to,
               float duration, float delay, EasingType easingType, Tweener::Callback callback);
void Alpha(engine::CanvasGroup* target, float start, float end, float duration, float delay, EasingType easingType,
           Tweener::Callback callback);

// On a new object "Tweener" at the root of the current scene, destroyed at the
// finish or with the scene.
void Float(std::function<void(float)> target, float start, float end, float duration, float delay,
           EasingType easingType, Tweener::Callback callback);
void Color(std::function<void(engine::Color)> target, engine::Color start, engine::Color end, float duration,
           float delay, EasingType easingType, Tweener::Callback callback);

} // namespace Quor::Tween
