/*
 * Packs easing, range, timing and callbacks into a FloatTween and hands it to one runner, which is
 * built on first use and kept for later calls.
 */
#include "foundation/utility/TweenerII.h"

#include <utility>

namespace Quor {

void TweenerII::Tween(EasingType easingType, float startValue, float targetValue, float duration, float delay,
                      bool ignoreTimeScale, std::function<void(float)> onChanged, std::function<void()> onSuccess) {
    if (!m_FloatTweenRunner) m_FloatTweenRunner.emplace(this);
    // Both callbacks arrive by value, so moving them on avoids copying what they captured.
    m_FloatTweenRunner->StartTween(RoutineTween::FloatTween::Make(easingType, startValue, targetValue, duration, delay,
                                                                  ignoreTimeScale, std::move(onChanged),
                                                                  std::move(onSuccess)));
}

} // namespace Quor
