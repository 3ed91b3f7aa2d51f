#pragma once
#include "foundation/utility/RoutineTween.h"

#include <functional>
#include <optional>

namespace Quor {

// Owns the value-tween runner of its object: a new Tween stops the running one.
class TweenerII : public engine::MonoBehaviour {
public:
    void Tween(EasingType easingType, float startValue, float targetValue, float duration, float delay,
               bool ignoreTimeScale, std::function<void(float)> onChanged, std::function<void()> onSuccess);

    // Created with this component as its container by the first Tween.
    std::optional<RoutineTween::TweenRunner<RoutineTween::FloatTween>> m_FloatTweenRunner;
};

} // namespace Quor
