#include "foundation/utility/Tweener.h"

#include "foundation/utility/Bezier.h"
#include "foundation/utility/QuorEasing.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Quor {

namespace {

using engine::Mathf::Clamp01;

// A target that went away ends its routine the way a missing object does on
// the platform: with an error the routine does not survive.
template <typename T>
T* Live(const engine::Ref<T>& target) {
    if (!target) throw std::invalid_argument("Tweener: the tween's target is missing");
    return target.get();
}

float Eased(EasingType easingType, float p) { return QuorEasing::GetEasingFunction(easingType, p); }

// The step of the transform and rectangle routines: the eased progress, both
// limited to 0..1, between the two values.
template <typename Target, typename Kind, typename Value>
std::function<void(float)> WriteEased(engine::Ref<Target> target, Kind type, Value from, Value to,
                                      EasingType easingType) {
    return [=](float p) { Tweener::SetPos(Live(target), type, from + (to - from) * Clamp01(Eased(easingType, Clamp01(p)))); };
}

} // namespace

void Tweener::TweenTransform(engine::Transform* target, Ttype type, engine::Vector3 from, engine::Vector3 to,
                             float duration, float delay, EasingType easingType, Callback callback) {
    StartCoroutine(Run(duration, delay, WriteEased(engine::Ref(target), type, from, to, easingType),
                       DisposeAfter(std::move(callback))));
}

void Tweener::TweenTransform(engine::RectTransform* target, Rtype type, engine::Vector2 from, engine::Vector2 to,
                             float duration, float delay, EasingType easingType, Callback callback) {
    StartCoroutine(Run(duration, delay, WriteEased(engine::Ref(target), type, from, to, easingType),
                       DisposeAfter(std::move(callback))));
}

void Tweener::TweenAlpha(engine::CanvasGroup* target, float start, float end, float duration, float delay,
                         EasingType, Callback callback) {
    engine::Ref<engine::CanvasGroup> ref(target);
    StartCoroutine(Run(
        duration, delay, [=](float p) { Live(ref)->alpha(start + (end - start) * Clamp01(p)); },
        [ref, end, finish = DisposeAfter(std::move(callback))] {
            Live(ref)->alpha(end);
            finish();
        }));
}

void Tweener::Float(std::function<void(float)> target, float start, float end, float duration, float delay,
                    EasingType easingType, Callback callback) {
    StartCoroutine(Run(
        duration, delay, [=](float p) { target(start + (end - start) * Clamp01(Eased(easingType, p))); },
        [this, target, end, callback] {
            target(end);
            QuorSafetyAction::SafeInvoke(callback);
            Destroy(gameObject());
        }));
}

void Tweener::TweenColor(std::function<void(engine::Color)> target, engine::Color start, engine::Color end,
                         float duration, float delay, EasingType easingType, Callback callback) {
    // The finish repeats the colour of the last step (the start colour when none ran).
    auto last = std::make_shared<float>(0.0f);
    StartCoroutine(Run(
        duration, delay,
        [=](float p) {
            *last = Eased(easingType, p);
            target(start + (end - start) * Clamp01(*last));
        },
        [this, target, start, end, last, callback] {
            target(start + (end - start) * Clamp01(*last));
            QuorSafetyAction::SafeInvoke(callback);
            Destroy(gameObject());
        }));
}

void Tweener::ToTarget(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float time, Callback callback) {
    StartCoroutine(Path(p0, p1, p2, time, std::move(callback)));
}

engine::IEnumerator Tweener::Run(float duration, float delay, std::function<void(float)> step,
                                 std::function<void()> finish) {
    co_await engine::WaitForSeconds(delay);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        step(elapsed / duration);
        co_yield nullptr;
    }
    finish();
}

engine::IEnumerator Tweener::Path(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float time,
                                  Callback callback) {
    engine::Ref<engine::RectTransform> rect(dynamic_cast<engine::RectTransform*>(transform()));
    float q = 0.0f;
    while (true) {
        q += engine::Time::deltaTime() / time;
        const engine::Vector3 point = Bezier::GetPoint(p0, p1, p2, q);
        Live(rect)->anchoredPosition(engine::Vector2{point.x, point.y});
        co_await engine::WaitForFixedUpdate{};
        if (q >= 1.0f) break;
    }
    DisposeAfter(std::move(callback))();
}

void Tweener::SetPos(engine::Transform* target, Ttype type, engine::Vector3 value) {
    if (!target) throw std::invalid_argument("Tweener::SetPos: transform is null");
    switch (type) {
    case Ttype::Position: target->position(value); break;
    case Ttype::LocalPosition: target->localPosition(value); break;
    case Ttype::EulerAngles: target->eulerAngles(value); break;
    case Ttype::LocalEulerAngles: target->localEulerAngles(value); break;
    case Ttype::Scale: target->localScale(value); break;
    }
}

void Tweener::SetPos(engine::RectTransform* target, Rtype type, engine::Vector2 value) {
    if (!target) throw std::invalid_argument("Tweener::SetPos: rectangle is null");
    const engine::Vector3 flat{value.x, value.y, 0.0f};
    switch (type) {
    case Rtype::Position: target->position(flat); break;
    case Rtype::LocalPosition: target->localPosition(flat); break;
    case Rtype::AnchoredPosition: target->anchoredPosition(value); break;
    case Rtype::EulerAngles: target->eulerAngles(flat); break;
    case Rtype::LocalEulerAngles: target->localEulerAngles(flat); break;
    case Rtype::Scale: target->localScale(flat); break;
    case Rtype::SizeDelta: target->sizeDelta(value); break;
    }
}

Tweener::Callback Tweener::DisposeAfter(Callback callback) {
    return [this, callback = std::move(callback)] {
        QuorSafetyAction::SafeInvoke(callback);
        Destroy(this);
    };
}

void Tweener::Dispose() { Destroy(this); }

void Tweener::OnDisable() { Destroy(this); }

} // namespace Quor
