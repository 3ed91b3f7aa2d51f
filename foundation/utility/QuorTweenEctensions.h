#pragma once
#include "foundation/utility/Tween.h"

#include <functional>

namespace engine {
class GameObject;
class MonoBehaviour;
}

// The tween extension functions the app calls.
namespace QuorTweenEctensions {

void TweenTranfrom(engine::Transform* transform, Quor::Ttype type, EasingType easingType, engine::Vector3 from,
                   engine::Vector3 to, float duration, float delay, Quor::Tweener::Callback callback);
void TweenRectTrans(engine::RectTransform* rect, Quor::Rtype type, EasingType easingType, engine::Vector2 from,
                    engine::Vector2 to, float duration, float delay, Quor::Tweener::Callback callback);
void TweenAlpha(engine::CanvasGroup* group, float start, float end, float time, float delay, EasingType easingType,
                Quor::Tweener::Callback callback);
// A value tween on the object's TweenerII (added when missing); it replaces
// the value tween running there. With ignoreTimeScale it advances on unscaled
// time, also while the time scale is 0.
void RoutineTween(engine::GameObject* object, EasingType easingType, float startValue, float targetValue,
                  float duration, float delay, bool ignoreTimeScale, std::function<void(float)> onChanged,
                  std::function<void()> onSuccess);
// A value tween run as a routine of the host, beside any other tween of it: it
// replaces nothing and ends with the host (an inactive host jumps to the end
// at once). With ignoreTimeScale it advances on unscaled time.
void CoroutineTween(engine::MonoBehaviour* host, EasingType easingType, float startValue, float targetValue,
                    float duration, float delay, bool ignoreTimeScale, std::function<void(float)> onChanged,
                    std::function<void()> onSuccess);

} // namespace QuorTweenEctensions
