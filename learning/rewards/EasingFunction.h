#pragma once
#include <functional>

// The easing curves the coin flights (and a few games) choose by kind: each
// takes (start, end, value) and returns the eased value between start and end
// for a progress value of 0..1.
namespace EasingFunction {

enum class Ease {
    EaseInQuad = 0, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

using Function = std::function<float(float start, float end, float value)>;

// The curve of a kind; an empty function for a kind outside the enumeration.
Function GetEasingFunction(Ease easingFunction);

// Clamps the progress to 0..1 and overshoots the end in a damped swing before settling on it.
float Spring(float start, float end, float value);

} // namespace EasingFunction
