/*
 * Scales a UI rectangle in or out with tweens that begin at its present scale, so the motion
 * starts without a jump. Popping up chains two tweens, the second started from the first one's
 * callback; popping out needs one. A null rectangle skips the animation and calls the callback at
 * once, so a caller waiting on it still moves on.
 */
#include "activities/conversation/minichat/UIAnimation.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/ui/RectTransform.h"

namespace UIAnimationHandler {

namespace {

constexpr float kOvershoot = 1.05f;

engine::Vector2 Scale(const engine::RectTransform* rect) {
    const engine::Vector3 scale = rect->localScale();
    return {scale.x, scale.y};
}

} // namespace

void UIAnimation::PopupAnimationScaling(engine::RectTransform* rect, float duration, float delay,
                                        std::function<void()> callback) {
    if (!rect) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    // With duration 0.4 and delay 0.1 the rectangle grows for 0.2, rests at 1.05 for 0.1 and
    // settles for 0.2, so the callback comes after about 0.5.
    const float half = duration / 2.0f;
    QuorTweenEctensions::TweenRectTrans(
        rect, Quor::Rtype::Scale, EasingType::EaseOutCubic, Scale(rect), {kOvershoot, kOvershoot}, half, 0.0f,
        engine::BindTo(rect, [rect, half, delay, callback = std::move(callback)] {
            QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::Scale, EasingType::EaseOutCirc,
                                                {kOvershoot, kOvershoot}, {1.0f, 1.0f}, half, delay,
                                                [callback] { QuorSafetyAction::SafeInvoke(callback); });
        }));
}

void UIAnimation::PopoutAnimationScaling(engine::RectTransform* rect, float duration, float delay,
                                         std::function<void()> callback) {
    if (!rect) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::Scale, EasingType::EaseInCirc, Scale(rect), {0.0f, 0.0f},
                                        duration, delay,
                                        [callback = std::move(callback)] { QuorSafetyAction::SafeInvoke(callback); });
}

} // namespace UIAnimationHandler
