#pragma once
#include <functional>

namespace engine {
class RectTransform;
}

namespace UIAnimationHandler {

// The pop-up and pop-out scaling of the mini-chat's cards and items.
struct UIAnimation {
    // From the present scale to 1.05 in half the time (ease-out cubic, at
    // once), then to 1 in the other half (ease-out circular) after `delay`.
    static void PopupAnimationScaling(engine::RectTransform* rect, float duration, float delay,
                                      std::function<void()> callback);
    // From the present scale to 0 in `duration` (ease-in circular) after `delay`.
    static void PopoutAnimationScaling(engine::RectTransform* rect, float duration, float delay,
                                       std::function<void()> callback);
};

} // namespace UIAnimationHandler
