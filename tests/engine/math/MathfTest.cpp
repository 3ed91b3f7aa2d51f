/*
 * Checks the scalar helpers against worked values and, where one value says too little, against
 * properties that must hold over many steps or samples. Tables of cases run under SCOPED_TRACE, so
 * a failure names the input behind it. The damping test feeds each value and velocity into the
 * next call, while the noise test gathers its extremes over a whole sweep before judging them. No
 * state passes from one test to another.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        int rounded;
        int floor;
        int ceil;
    };
    // -2.5 shows the difference in one row: the even neighbour is -2, floor goes down to -3 and
    // ceil up to -2. 2.4999 and 2.5001 show that evenness decides only exact halves.
    const Case cases[] = {
        {2.5f, 2, 2, 3},   {3.5f, 4, 3, 4},   {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3}, {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},   {-0.5f, 0, -1, 0}, {2.4999f, 2, 2, 3},  {2.5001f, 3, 2, 3},  {-7.0f, -7, -7, -7},
        {0.0f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.rounded);
        // Floats compare with ==, so a result of -0.0 for -0.5 still matches 0.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.rounded));
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
    // Out of range and NaN do not invoke undefined conversions.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT32_MIN);
    EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), INT32_MIN);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // Exactly half a turn is reported as +180, not -180. 540 is the same angle plus a full turn.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720, -30), -30);
    // The result is not wrapped: the short way from 350 is +20, and half of that gives 360 rather
    // than 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    // t is clamped to 1. The short way is -20, so the end is -10, where an unclamped 2 would give
    // -30.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.0f), -10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step longer than the remaining 20 degrees returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0);
    // 3.5 climbs to 2 and comes back down by the other 1.5, which leaves 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.25f, 2), 1.25f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-0.5f, 2), 0.5f);
}

TEST(MathfTest, InterpolationClampsWhereTheNameSaysSo) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Reversed ends still work: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    // Equal ends leave a zero-length range to divide by; the agreed answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    // 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 5, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, -5, 10), -5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0);
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    EXPECT_EQ(Mathf::Sign(0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1);
}

TEST(MathfTest, MinAndMaxOfLists) {
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    const std::vector<float> values{4, 8, 6};
    EXPECT_FLOAT_EQ(Mathf::Max(values), 8);
    // An empty list yields 0 instead of failing.
    EXPECT_FLOAT_EQ(Mathf::Min(std::vector<float>{}), 0);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start;
        float target;
        float smoothTime;
        float maxSpeed;
    };
    const Case cases[] = {{0, 10, 0.3f, Mathf::Infinity}, {10, -5, 1.0f, Mathf::Infinity}, {0, 100, 0.2f, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        float value = c.start;
        float velocity = 0;
        const float direction = Mathf::Sign(c.target - c.start);
        float previous = value;
        // 600 frames are 10 seconds. The capped case needs at least 5 of them to cover 100 units
        // at speed 20.
        for (int frame = 0; frame < 600; ++frame) {
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
            // Multiplying by direction lets one comparison serve both rising and falling cases.
            EXPECT_LE((value - c.target) * direction, 0.0f) << "overshot at frame " << frame;
            EXPECT_GE((value - previous) * direction, 0.0f) << "turned back at frame " << frame;
            // With an infinite maxSpeed this bound is infinite too, so it only restrains the third
            // case, to about 0.333 per frame.
            EXPECT_LE(Mathf::Abs(value - previous), c.maxSpeed / 60.0f + 1e-4f);
            previous = value;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
    // Arriving fast, it lands on the target and stops instead of passing it.
    float velocity = 50;
    EXPECT_EQ(Mathf::SmoothDamp(0.9f, 1, velocity, 0.3f, Mathf::Infinity, 0.1f), 1);
    EXPECT_EQ(velocity, 0);
    // The angle form takes the short way across 0/360.
    velocity = 0;
    EXPECT_GT(Mathf::SmoothDampAngle(350, 10, velocity, 0.3f, Mathf::Infinity, 0.1f), 350);
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the operands: half a unit passes at a million, while 1e-5 is too
    // much at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // 0 counts as a power of two. Ties go up: 3 lies midway between 2 and 4 and gives 4, and 6
    // gives 8, while 5 is nearer to 4.
    const Case cases[] = {{0, true, 0, 0},       {1, true, 1, 1},      {2, true, 2, 2},    {3, false, 4, 4},
                          {5, false, 8, 4},      {6, false, 8, 8},     {7, false, 8, 8},   {1000, false, 1024, 1024},
                          {1024, true, 1024, 1024}, {1025, false, 2048, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndRepeatable) {
    // Each extreme starts at the opposite end of the range, so the samples have to move it.
    float low = 1, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.137f - 50.0f, y = i * 0.071f + 3.3f;
        const float n = Mathf::PerlinNoise(x, y);
        low = Mathf::Min(low, n);
        high = Mathf::Max(high, n);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        EXPECT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
        // The noise repeats every 256 units along x. The tolerance absorbs the rounding of x + 256
        // in a float.
        EXPECT_NEAR(n, Mathf::PerlinNoise(x + 256.0f, y), 1e-3f);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // It actually varies, around the middle.
    EXPECT_LT(low, 0.35f);
    EXPECT_GT(high, 0.65f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f); // zero at every lattice point
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 0), 0.5f);
}

TEST(MathfTest, GammaCurvesInvertEachOther) {
    for (float v : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
    // ((0.5 + 0.055) / 1.055)^2.4 = 0.214041. A plain power of 2.2 would give about 0.2176 and
    // fail.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}

} // namespace
} // namespace engine
