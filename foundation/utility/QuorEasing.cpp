/*
 * Computes easing curves as stateless functions of one float and picks one by enumeration value.
 * In each family Out is In turned about the centre, 1 - In(1 - k), while InOut runs a half-height
 * In shape up to k = 0.5 and an Out shape after it, the two meeting at 0.5. GetEasingFunction
 * reaches the curves through a table, and the elastic and bounce families build on the shared
 * helpers Wave and B.
 */
#include "foundation/utility/QuorEasing.h"

#include <cmath>

namespace Quor::QuorEasing {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// The elastic curves have an amplitude of 1 and a period of 0.4, shifted by a
// quarter period (0.1).
constexpr float kPeriod = 0.4f;

// The transcendental functions are taken in double precision and rounded once
// to single precision, as the platform's float maths does.
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Pow2(float x) { return static_cast<float>(std::pow(2.0, static_cast<double>(x))); }
float Sqrt(float x) { return std::sqrt(x); }

// The bounce of the Out curve.
float B(float k) {
    constexpr float factor = 7.5625f;
    constexpr float divisor = 2.75f;
    if (k < 1.0f / divisor) return factor * k * k;
    if (k < 2.0f / divisor) {
        k -= 1.5f / divisor;
        return factor * k * k + 0.75f;
    }
    if (k < 2.5f / divisor) {
        k -= 2.25f / divisor;
        return factor * k * k + 0.9375f;
    }
    k -= 2.625f / divisor;
    return factor * k * k + 0.984375f;
}

float Wave(float x) { return Sin(x * kTwoPi / kPeriod); }

} // namespace

float Linear(float k) { return k; }

namespace Quadratic {
float In(float k) { return k * k; }
float Out(float k) { return k * (2.0f - k); }
// Doubling k gives each half its own run of u. For k = 0.25 the result is 0.125, and for k = 0.75,
// u becomes 0.5 and the result 0.875, its mirror image.
float InOut(float k) {
    float u = k * 2.0f;
    if (u < 1.0f) return 0.5f * u * u;
    u -= 1.0f;
    return -0.5f * (u * (u - 2.0f) - 1.0f);
}
} // namespace Quadratic

namespace Cubic {
float In(float k) { return k * k * k; }
float Out(float k) {
    k -= 1.0f;
    return k * k * k + 1.0f;
}
float InOut(float k) {
    float u = k * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u;
    u -= 2.0f;
    return 0.5f * (u * u * u + 2.0f);
}
} // namespace Cubic

namespace Quartic {
float In(float k) { return k * k * k * k; }
float Out(float k) {
    k -= 1.0f;
    // The fourth power loses the sign of k - 1, so it is subtracted from 1; the odd powers of
    // Cubic and Quintic stay negative and are added.
    return 1.0f - k * k * k * k;
}
float InOut(float k) {
    float u = k * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u;
    u -= 2.0f;
    return -0.5f * (u * u * u * u - 2.0f);
}
} // namespace Quartic

namespace Quintic {
float In(float k) { return k * k * k * k * k; }
float Out(float k) {
    k -= 1.0f;
    return k * k * k * k * k + 1.0f;
}
float InOut(float k) {
    float u = k * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u * u;
    u -= 2.0f;
    return 0.5f * (u * u * u * u * u + 2.0f);
}
} // namespace Quintic

namespace Sinusoidal {
float In(float k) { return 1.0f - Cos(k * kPi / 2.0f); }
float Out(float k) { return Sin(k * kPi / 2.0f); }
float InOut(float k) { return 0.5f * (1.0f - Cos(kPi * k)); }
} // namespace Sinusoidal

namespace Exponential {
// The power alone never reaches 0: at k = 0 it would give 2^-10, about 0.00098, so the tween would
// start with a small step. Out has the same gap at k = 1.
float In(float k) { return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f)); }
float Out(float k) { return k == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * k); }
float InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    const float u = k * 2.0f;
    if (u < 1.0f) return 0.5f * Pow2(10.0f * (u - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}
} // namespace Exponential

namespace Circular {
// The root is real only for k from -1 to 1; beyond that the result is NaN.
float In(float k) { return 1.0f - Sqrt(1.0f - k * k); }
float Out(float k) {
    k -= 1.0f;
    return Sqrt(1.0f - k * k);
}
float InOut(float k) {
    float u = k * 2.0f;
    if (u < 1.0f) return -0.5f * (Sqrt(1.0f - u * u) - 1.0f);
    u -= 2.0f;
    return 0.5f * (Sqrt(1.0f - u * u) + 1.0f);
}
} // namespace Circular

namespace Elastic {
float In(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    // The growing power scales the wave. At k = 0 this formula would give about -0.00098 instead
    // of 0, hence the exact test above.
    return -Pow2(10.0f * (k - 1.0f)) * Wave(k - 1.1f);
}
float Out(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    return Pow2(-10.0f * k) * Wave(k - 0.1f) + 1.0f;
}
float InOut(float k) {
    const float u = k * 2.0f;
    if (u < 1.0f) return -0.5f * Pow2(10.0f * (u - 1.0f)) * Wave(u - 1.1f);
    return 0.5f * Pow2(-10.0f * (u - 1.0f)) * Wave(u - 1.1f) + 1.0f;
}
} // namespace Elastic

namespace Back {
// Negative until k passes s / (s + 1), about 0.63: the curve first pulls back, to about -0.088 at
// k = 0.5. Users of the value must accept results outside 0..1.
float In(float k) { return k * k * ((s + 1.0f) * k - s); }
float Out(float k) {
    k -= 1.0f;
    return k * k * ((s + 1.0f) * k + s) + 1.0f;
}
float InOut(float k) {
    float u = k * 2.0f;
    if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
    u -= 2.0f;
    return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
}
} // namespace Back

namespace Bounce {
float In(float k) { return 1.0f - B(1.0f - k); }
float Out(float k) { return B(k); }
float InOut(float k) {
    // At k = 0.25 this takes B(0.5) = 0.765625 and returns about 0.117.
    if (k < 0.5f) return 0.5f * (1.0f - B(1.0f - k * 2.0f));
    return 0.5f * B(k * 2.0f - 1.0f) + 0.5f;
}
} // namespace Bounce

float GetEasingFunction(EasingType easingType, float t) {
    using Curve = float (*)(float);
    // Indexed by the enumeration's values.
    static constexpr Curve kCurves[] = {
        Linear,           Quadratic::In,   Quadratic::Out,   Quadratic::InOut, Cubic::In,       Cubic::Out,
        Cubic::InOut,     Quartic::In,     Quartic::Out,     Quartic::InOut,   Quintic::In,     Quintic::Out,
        Quintic::InOut,   Sinusoidal::In,  Sinusoidal::Out,  Sinusoidal::InOut, Exponential::In, Exponential::Out,
        Exponential::InOut, Circular::In,  Circular::Out,    Circular::InOut,  Bounce::In,      Bounce::Out,
        Bounce::InOut,    Back::In,        Back::Out,        Back::InOut,      Elastic::In,     Elastic::Out,
        Elastic::InOut,
    };
    const auto index = static_cast<int>(easingType);
    // The order of the table is the contract with EasingType: value 4 selects Cubic::In, so t =
    // 0.5 gives 0.125. Bounce and Back stand before Elastic there, unlike the order of the
    // namespaces above.
    if (index < 0 || index >= static_cast<int>(std::size(kCurves))) return 0.0f;
    return kCurves[index](t);
}

} // namespace Quor::QuorEasing
