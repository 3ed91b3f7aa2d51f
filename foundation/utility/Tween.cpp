#include "foundation/utility/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quor::Tween {

namespace {

// A new Tweener on the target's object.
Tweener* HostOf(engine::Component* target, const char* what) {
    if (!target) throw std::invalid_argument(std::string("Tween: ") + what + " is null");
    return target->gameObject()->AddComponent<Tweener>();
}

Tweener* NewHost() { return engine::GameObject::Create("Tweener")->AddComponent<Tweener>(); }

} // namespace

void Transform(engine::Transform* target, Ttype type, engine::Vector3 from, engine::Vector3 to, float duration,
               float delay, EasingType easingType, Tweener::Callback callback) {
    HostOf(target, "transform")
        ->TweenTransform(target, type, from, to, duration, delay, easingType, std::move(callback));
}

void Transform(engine::RectTransform* target, Rtype type, engine::Vector2 from, engine::Vector2 to,
               float duration, float delay, EasingType easingType, Tweener::Callback callback) {
    HostOf(target, "rectangle")
        ->TweenTransform(target, type, from, to, duration, delay, easingType, std::move(callback));
}

void Alpha(engine::CanvasGroup* target, float start, float end, float duration, float delay, EasingType easingType,
           Tweener::Callback callback) {
    HostOf(target, "canvas group")->TweenAlpha(target, start, end, duration, delay, easingType, std::move(callback));
}

void Float(std::function<void(float)> target, float start, float end, float duration, float delay,
           EasingType easingType, Tweener::Callback callback) {
    NewHost()->Float(std::move(target), start, end, duration, delay, easingType, std::move(callback));
}

void Color(std::function<void(engine::Color)> target, engine::Color start, engine::Color end, float duration,
           float delay, EasingType easingType, Tweener::Callback callback) {
    NewHost()->TweenColor(std::move(target), start, end, duration, delay, easingType, std::move(callback));
}

} // namespace Quor::Tween
