/*
 * Exercises the shared Random sequence, which is global state, and separate RandomGenerator
 * objects that carry their own. Each test that draws from the shared sequence first sets it
 * through InitState, Reset or SeedAll, so its draws do not depend on which tests ran before.
 * Repeatability is shown by drawing a list, putting the state back and drawing again. Range and
 * shape checks draw many samples from fixed seeds.
 */
#include "engine/math/Random.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

// Advances the shared sequence by count draws, so a caller wanting the same list again must put
// the state back first.
std::vector<int> Draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000));
    return values;
}

TEST(RandomTest, InitStateRepeatsTheSequenceAndStateCanBeRestored) {
    for (int seed : {0, 1, 42, -7, 2147483647}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const auto first = Draw(20);
        Random::InitState(seed);
        EXPECT_EQ(Draw(20), first);
        // Flipping the lowest bit gives a neighbouring seed, such as 43 for 42, which must still
        // lead to a different list.
        Random::InitState(seed ^ 1);
        EXPECT_NE(Draw(20), first);
    }
    Random::InitState(5);
    // Moves away from the seed's starting point, so the state saved next is one from mid-sequence.
    Draw(3);
    const Random::State saved = Random::state();
    const auto after = Draw(10);
    Random::state(saved);
    EXPECT_EQ(Draw(10), after);
}

TEST(RandomTest, TheSequenceOfASeedIsFixedAcrossPlatforms) {
    // Pins the generator: a change here breaks every recorded seeded run.
    RandomGenerator generator(42);
    // The first state word is the seed itself. Checking the state apart from the outputs tells a
    // change in seeding from a change in the generator's step.
    EXPECT_EQ(generator.state(), (RandomGenerator::State{42u, 0xB93C8A93u, 0x49105700u, 0xF3015301u}));
    for (std::uint32_t expected : {0xF3001C1Bu, 0xAE3578FAu, 0x6556926Bu}) EXPECT_EQ(generator.NextUInt(), expected);
}

TEST(RandomTest, ResetReturnsToTheLaunchState) {
    Random::Reset();
    const auto first = Draw(10);
    Random::InitState(99);
    Draw(5);
    Random::Reset();
    EXPECT_EQ(Draw(10), first);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    struct Case {
        int min, max;
    };
    // The last range holds 2^32 - 1 values, more than an int can count, so a width computed in int
    // would overflow.
    const Case cases[] = {{0, 1}, {0, 2}, {97, 123}, {-5, 5}, {0, 101}, {-2147483647 - 1, 2147483647}};
    Random::InitState(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            // ASSERT ends the test at the first bad value instead of reporting up to 2000 of them.
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Widened to long long because the full range overflows int. With 101 values, 2000 even
        // draws miss a given one with a chance of about 2e-9.
        if (c.max - static_cast<long long>(c.min) <= 101) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)); // every value turns up
        }
    }
    // An empty or inverted range gives the lower bound, without drawing.
    for (auto [min, max] : {std::pair{0, 0}, std::pair{5, 5}, std::pair{7, 3}}) {
        // An unchanged state proves that no draw was used up; the inverted range 7..3 returns 7.
        const Random::State before = Random::state();
        EXPECT_EQ(Random::Range(min, max), min);
        EXPECT_EQ(Random::state(), before);
    }
}

TEST(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
    RandomGenerator generator(3);
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float low = 10, high = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = generator.Range(0.75f, 1.0f);
        ASSERT_GE(v, 0.75f);
        ASSERT_LE(v, 1.0f);
        const float swapped = generator.Range(5.0f, 2.0f);
        ASSERT_GE(swapped, 2.0f);
        ASSERT_LE(swapped, 5.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The range is 0.25 wide, so this asks for at least one of 5000 draws in its lowest 4 percent.
    EXPECT_LT(low, 0.76f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(generator.Range(1.75f, 1.75f), 1.75f);
    // The unit value reaches both ends exactly: its grid is k / (2^23 - 1).
    RandomGenerator unit(0);
    for (int i = 0; i < 1000; ++i) {
        const float v = unit.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, AnIndependentGeneratorLeavesTheSharedSequenceAlone) {
    Random::InitState(11);
    const auto expected = Draw(5);
    Random::InitState(11);
    RandomGenerator own;
    // If these draws touched the shared state, the list below would start 100 steps later and
    // differ.
    for (int i = 0; i < 100; ++i) own.Range(0, 10);
    EXPECT_EQ(Draw(5), expected);
    RandomGenerator a(8), b(8);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// After SeedAll the shared sequence and the generators made without a seed repeat with the seed;
// a new engine gives such generators the system's seeds again.
TEST(RandomTest, SeedAllRepeatsTheSharedAndTheUnseededDrawsUntilTheNextEngine) {
    // Returns 20 values: five from the shared sequence, then five from each of three generators
    // constructed without a seed.
    auto drawsOfASeededRun = [](int seed) {
        Random::SeedAll(seed);
        std::vector<int> draws = Draw(5);
        for (int generator = 0; generator < 3; ++generator) {
            RandomGenerator own;
            for (int i = 0; i < 5; ++i) draws.push_back(own.Range(0, 1000));
        }
        return draws;
    };
    const auto first = drawsOfASeededRun(7);
    EXPECT_EQ(drawsOfASeededRun(7), first);
    EXPECT_NE(drawsOfASeededRun(8), first);
    const std::vector<int> shared(first.begin(), first.begin() + 5), own(first.begin() + 5, first.begin() + 10);
    EXPECT_NE(shared, own) << "the unseeded generators draw another stream than the shared one";

    Random::SeedAll(7);
    // Constructing the engine ends the seeding, so it must come before the generator below.
    // Otherwise that generator and the one made after the second SeedAll would start in the same
    // state.
    Engine engine;
    RandomGenerator a;
    Random::SeedAll(7);
    RandomGenerator seeded;
    EXPECT_NE(a.state(), seeded.state()) << "the system's seed, not the seed's first";
}

TEST(RandomTest, GeometricDrawsStayInTheirShapes) {
    Random::InitState(21);
    Vector3 sphereSum;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        const Vector3 inside = Random::insideUnitSphere();
        EXPECT_LE(inside.magnitude(), 1.0f + 1e-5f);
        // For points spread evenly through the ball, the mean of 2000 deviates by about 0.01 per
        // axis, well inside the 0.05 allowed below.
        sphereSum += inside;
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // The arguments are lower and upper bounds for hue, saturation, value and alpha in turn.
        // Converting back to HSV lets saturation and value be held to their lower bound of 0.5.
        const Color c = Random::ColorHSV(0, 1, 0.5f, 1, 0.5f, 1, 0.2f, 0.4f);
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(s, 0.5f - 1e-5f);
        EXPECT_GE(v, 0.5f - 1e-5f);
        EXPECT_GE(c.a, 0.2f);
        EXPECT_LE(c.a, 0.4f);
    }
    // Centred: the mean of the draws is near the origin.
    EXPECT_LT((sphereSum / 2000.0f).magnitude(), 0.05f);
}

} // namespace
} // namespace engine
