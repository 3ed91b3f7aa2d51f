/*
 * Checks easing curves looked up by kind: sampled values on a range, the overshoot of two kinds,
 * and the empty result for kinds outside the list.
 */
#include "learning/rewards/EasingFunction.h"

#include <gtest/gtest.h>

namespace {

using EasingFunction::Ease;

// One sample of a curve. EaseInQuad at 0.5 squares it to 0.25, and 10 + 10 * 0.25 gives the
// expected 12.5.
struct EaseCase {
    Ease kind;
    float value;
    float expected;  // on the range 10..20
};

TEST(EasingFunctionTest, CurvesByKindScaleIntoTheirRange) {
    // Spring at 7 expects the end value 20: its input is limited to 0..1, so a late timer cannot
    // throw the result past the target.
    const EaseCase cases[] = {
        {Ease::EaseInQuad, 0.5f, 12.5f},     {Ease::EaseOutQuad, 0.5f, 17.5f},  {Ease::EaseInOutQuad, 0.25f, 11.25f},
        {Ease::EaseInCubic, 0.5f, 11.25f},   {Ease::Linear, 0.3f, 13.0f},       {Ease::EaseOutBounce, 1.0f, 20.0f},
        {Ease::EaseInOutElastic, 0.5f, 15.0f}, {Ease::EaseInExpo, 0.0f, 10.0f}, {Ease::EaseOutSine, 1.0f, 20.0f},
        {Ease::Spring, 0.0f, 10.0f},         {Ease::Spring, 1.0f, 20.0f},       {Ease::Spring, 7.0f, 20.0f},
    };
    for (const EaseCase& c : cases) {
        const EasingFunction::Function curve = EasingFunction::GetEasingFunction(c.kind);
        ASSERT_TRUE(curve) << static_cast<int>(c.kind);
        EXPECT_NEAR(curve(10.0f, 20.0f, c.value), c.expected, 1e-3f) << static_cast<int>(c.kind);
    }
}

TEST(EasingFunctionTest, BackAndSpringOvershootTheEndAndAKindOutsideTheListHasNoCurve) {
    EXPECT_GT(EasingFunction::GetEasingFunction(Ease::EaseOutBack)(0.0f, 1.0f, 0.7f), 1.0f);
    float highest = 0.0f;
    // Samples the curve in steps of a hundredth, since the test needs its peak and not the place
    // where it occurs.
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, EasingFunction::Spring(0.0f, 1.0f, i / 100.0f));
    EXPECT_GT(highest, 1.0f);
    EXPECT_FALSE(EasingFunction::GetEasingFunction(static_cast<Ease>(32)));
    EXPECT_FALSE(EasingFunction::GetEasingFunction(static_cast<Ease>(-1)));
}

} // namespace
