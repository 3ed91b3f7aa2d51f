#pragma once
#include "foundation/utility/EasingType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <functional>
#include <optional>

// Value tweens that report through callbacks, can run on unscaled time and
// allow one running tween per runner.
namespace Quor::RoutineTween {

// What a runner needs of a tween value.
class ITweenValue {
public:
    virtual ~ITweenValue() = default;
    virtual void TweenValue(float floatPercentage) = 0;
    virtual bool ignoreTimeScale() const = 0;
    virtual float duration() const = 0;
    virtual float delay() const = 0;
    virtual bool ValidTarget() const = 0;
};

// A float from a start to a target value, shaped by a curve. A value record:
// copies share the listeners added before the copy was made.
class FloatTween : public ITweenValue {
public:
    using FloatTweenCallback = engine::Event<float>;
    using SuccessTweenCallback = engine::Event<>;

    // Raises the change event with the eased value (limited to 0..1) between
    // start and target; at a percentage of exactly 1 it also raises success.
    // Nothing happens without a change listener.
    void TweenValue(float floatPercentage) override;
    bool ValidTarget() const override { return m_Target.has_value(); }

    void startValue(float value) { m_StartValue = value; }
    void targetValue(float value) { m_TargetValue = value; }
    float duration() const override { return m_Duration; }
    void duration(float value) { m_Duration = value; }
    float delay() const override { return m_Delay; }
    void delay(float value) { m_Delay = value; }
    bool ignoreTimeScale() const override { return m_IgnoreTimeScale; }
    void ignoreTimeScale(bool value) { m_IgnoreTimeScale = value; }
    EasingType easingType() const { return m_type; }
    void easingType(EasingType value) { m_type = value; }

    void AddOnChangedCallback(std::function<void(float)> callbackUpdate);
    void AddOnChangedCallbackSuccess(std::function<void()> callbackSuccess);

    // A tween of these settings reporting to the two callbacks.
    static FloatTween Make(EasingType easingType, float startValue, float targetValue, float duration, float delay,
                           bool ignoreTimeScale, std::function<void(float)> onChanged, std::function<void()> onSuccess);

    std::optional<FloatTweenCallback> m_Target;
    std::optional<SuccessTweenCallback> m_TargetSuccess;
    float m_StartValue = 0.0f;
    float m_TargetValue = 0.0f;
    float m_Duration = 0.0f;
    bool m_IgnoreTimeScale = false;
    EasingType m_type = EasingType::Linear;
    float m_Delay = 0.0f;
};

// Runs one tween value at a time as a routine on its container component.
template <typename T>
    requires std::is_base_of_v<ITweenValue, T>
class TweenRunner {
public:
    explicit TweenRunner(engine::MonoBehaviour* container) : m_CoroutineContainer(container) {}

    // Stops the running tween and starts this one on a copy of it. On an
    // inactive container the tween jumps to its end at once.
    void StartTween(const T& info) {
        if (!m_CoroutineContainer) {
            engine::Debug::LogWarning(
                "TweenRunner: the coroutine container is not configured; was Init called?");
            return;
        }
        StopTween();
        if (!m_CoroutineContainer->gameObject()->activeInHierarchy()) {
            T copy = info;
            copy.TweenValue(1.0f);
            return;
        }
        m_Tween = m_CoroutineContainer->StartCoroutine(Start(info));
    }

    // The stopped tween gets no further value and no success.
    void StopTween() {
        if (!m_Tween) return;
        if (m_CoroutineContainer) m_CoroutineContainer->StopCoroutine(*m_Tween);
        m_Tween.reset();
    }

private:
    // The delay counts scaled time also for a tween that ignores the time
    // scale. A duration of 0 or less ends at the target value with success, as
    // a tween on an inactive container does, so that no caller waits for ever.
    static engine::IEnumerator Start(T tweenInfo) {
        if (!tweenInfo.ValidTarget()) co_return;
        co_await engine::WaitForSeconds(tweenInfo.delay());
        const float duration = tweenInfo.duration();
        if (duration <= 0.0f) {
            tweenInfo.TweenValue(1.0f);
            co_return;
        }
        float elapsedTime = 0.0f;
        tweenInfo.TweenValue(0.0f);
        co_yield nullptr;
        while (elapsedTime < duration) {
            elapsedTime += tweenInfo.ignoreTimeScale() ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
            tweenInfo.TweenValue(engine::Mathf::Clamp01(elapsedTime / duration));
            co_yield nullptr;
        }
    }

    engine::Ref<engine::MonoBehaviour> m_CoroutineContainer;
    std::optional<engine::Coroutine> m_Tween;
};

} // namespace Quor::RoutineTween
