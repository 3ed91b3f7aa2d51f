#include "foundation/utility/TweenerII.h"

#include <utility>

namespace Quor {

void TweenerII::Tween(EasingType easingType, float startValue, float targetValue, float duration, float delay,
                      bool ignoreTimeScale, std::function<void(float)> onChanged, std::function<void()> onSuccess) {
    if (!m_FloatTweenRunner) m_FloatTweenRunner.emplace(this);
    RoutineTween::FloatTween tween;
    tween.startValue(startValue);
    tween.targetValue(targetValue);
    tween.duration(duration);
    tween.ignoreTimeScale(ignoreTimeScale);
    tween.easingType(easingType);
    tween.delay(delay);
    tween.AddOnChangedCallback(std::move(onChanged));
    tween.AddOnChangedCallbackSuccess(std::move(onSuccess));
    m_FloatTweenRunner->StartTween(tween);
}

} // namespace Quor
