#include "activities/tracing/tracing/BezierConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<engine::Vector2>;

struct Spec {
    engine::Vector2 left, position, right;
};

// A chain of points given with their absolute arms ((0, 0) for none).
std::shared_ptr<BezierPoint> Chain(const std::vector<Spec>& specs) {
    std::shared_ptr<BezierPoint> first, previous;
    for (const Spec& spec : specs) {
        auto point = std::make_shared<BezierPoint>();
        point->LeftArm(spec.left);
        point->Position(spec.position);
        point->RightArm(spec.right);
        if (previous) BezierPoint::Link(previous, point);
        else first = point;
        previous = point;
    }
    return first;
}

// Points without arms are a polyline through them, with no point repeated.
TEST(BezierPathTest, PointsWithoutArmsAreAPolyline) {
    const Points written = BezierSampling::Sample(Chain({{{}, {0, 0}, {}}, {{}, {1, 0}, {}}, {{}, {1, 2}, {}}}));
    EXPECT_EQ(written, (Points{{0, 0}, {1, 0}, {1, 2}}));
    EXPECT_TRUE(BezierSampling::Sample(Chain({{{}, {3, 3}, {}}})).empty()) << "one point draws nothing";
}

// A straight cubic of 10 units with its arms at the thirds writes its start,
// 19 points from 0.5 on, about every half unit, and its end; a quarter circle
// of radius 2 writes 6 between its ends.
TEST(BezierPathTest, CurvesWriteAPointAfterEveryHalfUnit) {
    const Points straight =
        BezierSampling::Sample(Chain({{{}, {0, 0}, {10.0f / 3, 0}}, {{20.0f / 3, 0}, {10, 0}, {}}}));
    ASSERT_EQ(straight.size(), 21u);
    EXPECT_EQ(straight.front(), (engine::Vector2{0, 0}));
    EXPECT_EQ(straight.back(), (engine::Vector2{10, 0}));
    EXPECT_NEAR(straight[1].x, 0.5f, 0.01f);
    EXPECT_NEAR(straight[2].x, 1.02f, 0.01f);
    for (std::size_t i = 2; i + 1 < straight.size(); ++i)
        EXPECT_NEAR(straight[i].x - straight[i - 1].x, 0.52f, 0.021f) << "a sample after the half unit is skipped";
    constexpr float kArm = 0.5523f * 2.0f;
    const Points quarter = BezierSampling::Sample(Chain({{{}, {2, 0}, {2, kArm}}, {{kArm, 2}, {0, 2}, {}}}));
    EXPECT_EQ(quarter.size(), 8u);
    const Points quadratic = BezierSampling::Sample(Chain({{{}, {0, 0}, {}}, {{5, 5}, {10, 0}, {}}}));
    EXPECT_GT(quadratic.size(), 10u) << "one arm: a quadratic curve";
}

// Straight, curved, straight: the first joint is written twice (the curve
// begins with its start), the second once.
TEST(BezierPathTest, ACurveRepeatsTheJointBeforeIt) {
    const Points written =
        BezierSampling::Sample(Chain({{{}, {0, 0}, {}}, {{}, {2, 0}, {3, 1}}, {{4, 1}, {5, 0}, {}}, {{}, {7, 0}, {}}}));
    ASSERT_GE(written.size(), 5u);
    EXPECT_EQ(written[1], (engine::Vector2{2, 0}));
    EXPECT_EQ(written[2], (engine::Vector2{2, 0}));
    EXPECT_EQ(std::count(written.begin(), written.end(), engine::Vector2{5, 0}), 1);
    EXPECT_EQ(written.back(), (engine::Vector2{7, 0}));
}

// The stored form reads decimal texts with a point and writes an absent arm
// as "0"; writing what was read gives the same points and tiling.
TEST(BezierPathTest, TheStoredFormRoundTrips) {
    const std::string json =
        R"([{"bPoints":[{"bVectors":[{"sX":"0","sY":"0"},{"sX":"-1.5","sY":"2.25"},{"sX":"0.5","sY":"3"}]},)"
        R"({"bVectors":[{"sX":"1","sY":"3"},{"sX":"2","sY":"2"},{"sX":"0","sY":"0"}]}],"tiling":7},)"
        R"({"bPoints":[],"tiling":3}])";
    const auto lines = BezierConverter::ConvertToBezier(json);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u) << "a line without points gives none";
    EXPECT_EQ((*lines)[0].tiling, 7);
    EXPECT_EQ((*lines)[0].point->Position(), (engine::Vector2{-1.5f, 2.25f}));
    EXPECT_FALSE(BezierPoint::HasArm((*lines)[0].point->LeftArm()));
    const std::string written = BezierConverter::ConvertToJson(*lines);
    EXPECT_EQ(written,
              R"([{"bPoints":[{"bVectors":[{"sX":"0","sY":"0"},{"sX":"-1.5","sY":"2.25"},{"sX":"0.5","sY":"3"}]},)"
              R"({"bVectors":[{"sX":"1","sY":"3"},{"sX":"2","sY":"2"},{"sX":"0","sY":"0"}]}],"tiling":7}])");
    const auto again = BezierConverter::ConvertToBezier(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(BezierSampling::Sample((*again)[0].point), BezierSampling::Sample((*lines)[0].point));
    for (const char* bad :
         {R"([{"bPoints":[{"bVectors":[{"sX":"x","sY":"0"},{"sX":"0","sY":"0"},{"sX":"0","sY":"0"}]}]}])",
          R"([{"bPoints":[{"bVectors":[{"sX":"0","sY":"0"}]}]}])", R"({"bPoints":[]})"})
        EXPECT_FALSE(BezierConverter::ConvertToBezier(std::string(bad))) << bad;
}

// A chain longer than any stack could free by recursion is freed point by
// point; a point that something else holds keeps the rest of the chain.
TEST(BezierPathTest, ALongChainIsFreedOneLinkAtATime) {
    constexpr int kLength = 400000;
    constexpr int kHeldAt = kLength / 2;
    std::vector<Spec> specs(kLength);
    for (int i = 0; i < kLength; ++i) specs[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 0.0f};
    std::shared_ptr<BezierPoint> start = Chain(specs);
    std::shared_ptr<BezierPoint> held = start;
    for (int i = 0; i < kHeldAt; ++i) held = held->NextPoint;
    const std::weak_ptr<BezierPoint> first = start;
    start.reset();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(held->PreviousPoint.expired());
    int kept = 0;
    for (const BezierPoint* point = held.get(); point; point = point->NextPoint.get()) ++kept;
    EXPECT_EQ(kept, kLength - kHeldAt);
    EXPECT_EQ(held->NextPoint->Position(), (engine::Vector2{static_cast<float>(kHeldAt + 1), 0.0f}));
    held.reset();
}

} // namespace
