/*
 * Thin forwarding layer that starts tweens. The first three functions only reorder their arguments
 * for Quor::Tween, while the last two start value tweens, either on a component of the object or
 * as a routine of a host.
 */
#include "foundation/utility/QuorTweenEctensions.h"

#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/TweenerII.h"

#include <utility>

namespace QuorTweenEctensions {

// The easing type moves from third place to behind the delay. Start and end share a type, as do
// duration and delay, so a mix-up in their order would still compile.
void TweenTranfrom(engine::Transform* transform, Quor::Ttype type, EasingType easingType, engine::Vector3 from,
                   engine::Vector3 to, float duration, float delay, Quor::Tweener::Callback callback) {
    Quor::Tween::Transform(transform, type, from, to, duration, delay, easingType, std::move(callback));
}

void TweenRectTrans(engine::RectTransform* rect, Quor::Rtype type, EasingType easingType, engine::Vector2 from,
                    engine::Vector2 to, float duration, float delay, Quor::Tweener::Callback callback) {
    Quor::Tween::Transform(rect, type, from, to, duration, delay, easingType, std::move(callback));
}

void TweenAlpha(engine::CanvasGroup* group, float start, float end, float time, float delay, EasingType easingType,
                Quor::Tweener::Callback callback) {
    Quor::Tween::Alpha(group, start, end, time, delay, easingType, std::move(callback));
}

void RoutineTween(engine::GameObject* object, EasingType easingType, float startValue, float targetValue,
                  float duration, float delay, bool ignoreTimeScale, std::function<void(float)> onChanged,
                  std::function<void()> onSuccess) {
    // Passing true adds the component when it is missing; a null object raises
    // std::invalid_argument in the lookup.
    QuorFunction::GetComponentExtensions<Quor::TweenerII>(object, true)
        ->Tween(easingType, startValue, targetValue, duration, delay, ignoreTimeScale, std::move(onChanged),
                std::move(onSuccess));
}

// Calling this twice for one host leaves both tweens running, so callbacks that write the same
// value would overwrite each other. Use RoutineTween where the newer tween should replace the
// older.
void CoroutineTween(engine::MonoBehaviour* host, EasingType easingType, float startValue, float targetValue,
                    float duration, float delay, bool ignoreTimeScale, std::function<void(float)> onChanged,
                    std::function<void()> onSuccess) {
    // A runner of its own for each tween, so that none stops another.
    Quor::RoutineTween::TweenRunner<Quor::RoutineTween::FloatTween>(host).StartTween(
        Quor::RoutineTween::FloatTween::Make(easingType, startValue, targetValue, duration, delay, ignoreTimeScale,
                                             std::move(onChanged), std::move(onSuccess)));
}

} // namespace QuorTweenEctensions
