#include "foundation/utility/RoutineTween.h"

#include "foundation/utility/QuorEasing.h"

#include <utility>

namespace Quor::RoutineTween {

void FloatTween::TweenValue(float floatPercentage) {
    if (!m_Target) return;
    const float eased = engine::Mathf::Clamp01(QuorEasing::GetEasingFunction(m_type, floatPercentage));
    m_Target->Invoke(m_StartValue + (m_TargetValue - m_StartValue) * eased);
    if (floatPercentage == 1.0f && m_TargetSuccess) m_TargetSuccess->Invoke();
}

void FloatTween::AddOnChangedCallback(std::function<void(float)> callbackUpdate) {
    if (!m_Target) m_Target.emplace();
    m_Target->Add(std::move(callbackUpdate));
}

void FloatTween::AddOnChangedCallbackSuccess(std::function<void()> callbackSuccess) {
    if (!m_TargetSuccess) m_TargetSuccess.emplace();
    m_TargetSuccess->Add(std::move(callbackSuccess));
}

FloatTween FloatTween::Make(EasingType easingType, float startValue, float targetValue, float duration, float delay,
                            bool ignoreTimeScale, std::function<void(float)> onChanged,
                            std::function<void()> onSuccess) {
    FloatTween tween;
    tween.startValue(startValue);
    tween.targetValue(targetValue);
    tween.duration(duration);
    tween.ignoreTimeScale(ignoreTimeScale);
    tween.easingType(easingType);
    tween.delay(delay);
    tween.AddOnChangedCallback(std::move(onChanged));
    tween.AddOnChangedCallbackSuccess(std::move(onSuccess));
    return tween;
}

} // namespace Quor::RoutineTween
