/*
 * Checks the easing curves against known values and the quadratic Bezier curve against points
 * worked out by hand. kCurves ties each enumerator to its function, and one test walks that table
 * to compare the function with its equation and GetEasingFunction with the function. The other
 * tests cover what the table can't show: end points, overshoot, progress beyond 1 and values
 * outside the enumeration.
 */
#include "foundation/utility/Bezier.h"
#include "foundation/utility/QuorEasing.h"

#include "engine/text/EnumNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Quor::QuorEasing;
using engine::Vector3;

// One row of the table: the enumerator, the function it has to select and that function's results
// at three points.
struct Curve {
    EasingType type;
    float (*single)(float);
    // Values at 0.2, 0.55 and 0.85 from the double-precision equations.
    float expected[3];
};

// Needs one row for every enumerator, so a new easing type has to be added here as well. As a
// sample, Quadratic::InOut gives 2 * 0.2 * 0.2 = 0.08 in its first half and 1 - 2 * 0.45 * 0.45 =
// 0.595 at 0.55.
const Curve kCurves[] = {
        {EasingType::Linear, Linear, {0.2f, 0.55f, 0.85f}},
        {EasingType::EaseInQuad, Quadratic::In, {0.04f, 0.3025f, 0.7225f}},
        {EasingType::EaseOutQuad, Quadratic::Out, {0.36f, 0.7975f, 0.9775f}},
        {EasingType::EaseInOutQuad, Quadratic::InOut, {0.08f, 0.595f, 0.955f}},
        {EasingType::EaseInCubic, Cubic::In, {0.008f, 0.166375f, 0.614125f}},
        {EasingType::EaseOutCubic, Cubic::Out, {0.488f, 0.908875f, 0.996625f}},
        {EasingType::EaseInOutCubic, Cubic::InOut, {0.032f, 0.6355f, 0.9865f}},
        {EasingType::EaseInQuart, Quartic::In, {0.0016f, 0.09150625f, 0.52200625f}},
        {EasingType::EaseOutQuart, Quartic::Out, {0.5904f, 0.95899375f, 0.99949375f}},
        {EasingType::EaseInOutQuart, Quartic::InOut, {0.0128f, 0.67195f, 0.99595f}},
        {EasingType::EaseInQuint, Quintic::In, {0.00032f, 0.050328438f, 0.44370531f}},
        {EasingType::EaseOutQuint, Quintic::Out, {0.67232f, 0.98154719f, 0.99992406f}},
        {EasingType::EaseInOutQuint, Quintic::InOut, {0.00512f, 0.704755f, 0.998785f}},
        {EasingType::EaseInSine, Sinusoidal::In, {0.048943484f, 0.35055195f, 0.76655464f}},
        {EasingType::EaseOutSine, Sinusoidal::Out, {0.30901699f, 0.76040597f, 0.97236992f}},
        {EasingType::EaseInOutSine, Sinusoidal::InOut, {0.095491503f, 0.57821723f, 0.94550326f}},
        {EasingType::EaseInExpo, Exponential::In, {0.00390625f, 0.044194174f, 0.35355339f}},
        {EasingType::EaseOutExpo, Exponential::Out, {0.75f, 0.97790291f, 0.99723786f}},
        {EasingType::EaseInOutExpo, Exponential::InOut, {0.0078125f, 0.75f, 0.99609375f}},
        {EasingType::EaseInCirc, Circular::In, {0.020204103f, 0.16483535f, 0.47321731f}},
        {EasingType::EaseOutCirc, Circular::Out, {0.6f, 0.89302855f, 0.988686f}},
        {EasingType::EaseInOutCirc, Circular::InOut, {0.041742431f, 0.71794495f, 0.9769696f}},
        {EasingType::EaseInBounce, Bounce::In, {0.06f, 0.18109375f, 0.82984375f}},
        {EasingType::EaseOutBounce, Bounce::Out, {0.3025f, 0.75015625f, 0.94515625f}},
        {EasingType::EaseInOutBounce, Bounce::InOut, {0.11375f, 0.5378125f, 0.9653125f}},
        {EasingType::EaseInBack, Back::In, {-0.04645056f, -0.065252578f, 0.42971627f}},
        {EasingType::EaseOutBack, Back::Out, {0.70580224f, 1.0983885f, 1.0291677f}},
        {EasingType::EaseInOutBack, Back::InOut, {-0.092555656f, 0.74059383f, 1.0682396f}},
        {EasingType::EaseInElastic, Elastic::In, {0.00390625f, 0.03125f, -0.25f}},
        {EasingType::EaseOutElastic, Elastic::Out, {1.25f, 1.015625f, 0.99804688f}},
        {EasingType::EaseInOutElastic, Elastic::InOut, {-0.0078125f, 1.0f, 1.0f}},
};

TEST(QuorEasingTest, EveryCurveMatchesItsEquationAndTheEnumerationPicksTheSameFunction) {
    // Fails as soon as the enumeration and the table differ in size, so that no curve goes
    // unchecked.
    ASSERT_EQ(std::size(kCurves), engine::EnumCount<EasingType>());
    // One point in the first half and two in the second, so both branches of the InOut curves are
    // reached.
    const float ts[] = {0.2f, 0.55f, 0.85f};
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(engine::EnumName(c.type));
        for (int i = 0; i < 3; ++i) {
            // The tolerance covers float rounding against expected values worked out in double
            // precision; the next check needs none, because both sides must come from the same
            // function.
            EXPECT_NEAR(c.single(ts[i]), c.expected[i], 2e-6f) << "t = " << ts[i];
            EXPECT_EQ(GetEasingFunction(c.type, ts[i]), c.single(ts[i]));
        }
        // This curve misses 0 and 1 by about 0.0005 at its ends, far more than the tolerance below
        // allows.
        if (c.type == EasingType::EaseInOutElastic) continue;
        EXPECT_EQ(GetEasingFunction(c.type, 0.0f), 0.0f);
        EXPECT_NEAR(GetEasingFunction(c.type, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(QuorEasingTest, ExactValuesAtTheTellingPoints) {
    EXPECT_EQ(Quadratic::InOut(0.5f), 0.5f);
    EXPECT_EQ(Bounce::Out(0.5f), 0.765625f);
    // No special case at the ends, unlike the other two elastic curves.
    EXPECT_NEAR(Elastic::InOut(0.0f), -0.00048828f, 1e-8f);
    EXPECT_NEAR(Elastic::InOut(1.0f), 1.00048828f, 1e-7f);
    EXPECT_EQ(Elastic::In(1.0f), 1.0f);
    EXPECT_EQ(Elastic::Out(0.0f), 0.0f);
    EXPECT_EQ(Back::s2, 2.5949095f);
    // Beyond 1 the curves are evaluated as written.
    EXPECT_FLOAT_EQ(Quadratic::In(1.1f), 1.21f);
}

// Back::In dips to about -0.1 before it rises and Back::Out climbs to about 1.1 before it settles,
// so whoever uses these curves must cope with values outside 0 to 1. The extremes are searched in
// steps of a thousandth.
TEST(QuorEasingTest, BackCurvesOvershootByAboutATenth) {
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        low = std::min(low, Back::In(t));
        high = std::max(high, Back::Out(t));
    }
    EXPECT_NEAR(low, -0.1f, 0.001f);
    EXPECT_NEAR(high, 1.1f, 0.001f);
}

// The table has 31 rows, so 31 is the first value past an enumeration counted from 0, and it has
// to move when a curve is added. The answer is 0 even at t = 1, where a real curve would have
// arrived.
TEST(QuorEasingTest, ValuesOutsideTheEnumerationGiveZero) {
    for (int value : {31, 100, -1})
        for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(GetEasingFunction(static_cast<EasingType>(value), t), 0.0f);
}

// Progress is limited to 0 to 1, so -1 gives the start point and 2 the end point. At 0.25 the
// weights are 0.5625, 0.375 and 0.0625, so x is 0.375 * 10 + 0.0625 * 20 = 5 and y is 0.375 * 20 =
// 7.5.
TEST(BezierTest, QuadraticPointWithTheProgressLimitedToTheCurve) {
    const Vector3 p0{0, 0, 0}, p1{10, 20, 0}, p2{20, 0, 4};
    EXPECT_EQ(Quor::Bezier::GetPoint(p0, p1, p2, -1.0f), p0);
    EXPECT_EQ(Quor::Bezier::GetPoint(p0, p1, p2, 2.0f), p2);
    EXPECT_EQ(Quor::Bezier::GetPoint(p0, p1, p2, 0.5f), (Vector3{10, 10, 1}));
    EXPECT_EQ(Quor::Bezier::GetPoint(p0, p1, p2, 0.25f), (Vector3{5, 7.5f, 0.25f}));
}

} // namespace
