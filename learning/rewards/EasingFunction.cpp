/*
 * Turns an easing kind into a callable: the kind's number picks a unit curve from a table, and a
 * small wrapper stretches that curve over start and end. Spring bypasses the table because it
 * already takes all three values.
 */
#include "learning/rewards/EasingFunction.h"

#include "foundation/utility/QuorEasing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace EasingFunction {

namespace {

using Curve = float (*)(float);
namespace E = Quor::QuorEasing;

// Indexed by Ease; Spring has its own (start, end) form and no entry here.
constexpr Curve kCurves[] = {
    E::Quadratic::In,   E::Quadratic::Out,   E::Quadratic::InOut,   E::Cubic::In,       E::Cubic::Out,
    E::Cubic::InOut,    E::Quartic::In,      E::Quartic::Out,       E::Quartic::InOut,  E::Quintic::In,
    E::Quintic::Out,    E::Quintic::InOut,   E::Sinusoidal::In,     E::Sinusoidal::Out, E::Sinusoidal::InOut,
    E::Exponential::In, E::Exponential::Out, E::Exponential::InOut, E::Circular::In,    E::Circular::Out,
    E::Circular::InOut, E::Linear,           nullptr,               E::Bounce::In,      E::Bounce::Out,
    E::Bounce::InOut,   E::Back::In,         E::Back::Out,          E::Back::InOut,     E::Elastic::In,
    E::Elastic::Out,    E::Elastic::InOut,
};

} // namespace

float Spring(float start, float end, float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    constexpr float kPi = 3.1415927f;
    // At v = 0.5 this is about (0.72 * 0.22 + 0.5) * 1.6 = 1.05, past the end; at v = 1 the swing
    // and the extra factor vanish, leaving exactly 1.
    const float shaped = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) *
                         (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * shaped;
}

Function GetEasingFunction(Ease easingFunction) {
    const auto index = static_cast<int>(easingFunction);
    if (index < 0 || index >= static_cast<int>(std::size(kCurves))) return {};
    // Must come before the table read, because Spring's entry is nullptr.
    if (easingFunction == Ease::Spring) return Spring;
    const Curve curve = kCurves[index];
    // With start 10, end 30 and a curve value of 0.25 the result is 15.
    return [curve](float start, float end, float value) { return start + (end - start) * curve(value); };
}

} // namespace EasingFunction
