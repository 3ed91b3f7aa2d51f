#pragma once
#include "foundation/utility/EasingType.h"

// Robert Penner's easing curves: each maps the linear progress k of a tween
// (0 at its start, 1 at its end) to the shaped progress it applies. All
// arithmetic is single precision. Nothing limits k to 0..1; the curves are
// evaluated as written outside that range too.
namespace Quor::QuorEasing {

float Linear(float k);

namespace Quadratic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quadratic

namespace Cubic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Cubic

namespace Quartic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quartic

namespace Quintic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quintic

namespace Sinusoidal {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Sinusoidal

namespace Exponential {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Exponential

namespace Circular {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Circular

namespace Elastic {
float In(float k);
float Out(float k);
// Has no special case at its ends: -0.00048828 at 0 and 1.00048828 at 1.
float InOut(float k);
} // namespace Elastic

namespace Back {
// The overshoot, and the larger one of the InOut curve (s x 1.525).
inline constexpr float s = 1.70158f;
inline constexpr float s2 = s * 1.525f;
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Back

namespace Bounce {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Bounce

// The value of the named curve at t; a value outside the enumeration gives 0.
float GetEasingFunction(EasingType easingType, float t);

} // namespace Quor::QuorEasing
