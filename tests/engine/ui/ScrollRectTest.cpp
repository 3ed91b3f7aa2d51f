/*
 * Exercises a vertical scroll view by moving its content directly, by velocity, by pointer and
 * wheel input, and through a linked scrollbar. The fixture builds the same view for each test, and
 * Y() reads the content's anchored height, which grows as the view scrolls down. The motion tests
 * advance frame by frame beside a small reference model and compare both after each Step, so a
 * change in the order of damping, decay and movement shows up as a mismatch.
 */
#include "engine/math/Mathf.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A 400 × 400 view at the screen's centre over a 400 × 1200 content whose
// top edge is at the view's top when its anchored y is 200, and whose bottom
// edge is at the view's bottom when it is 1000.
class ScrollRectTest : public testing_support::EventSystemFixture {
protected:
    static constexpr float kTop = 200.0f;
    static constexpr float kBottom = 1000.0f;
    static constexpr float kDt = 0.02f;

    ScrollRectTest() {
        view = MakeTarget("View", nullptr, {500, 300}, {400, 400});
        scroll = Add<ScrollRect>(view);
        content = MakeRect("Content", view, {400, 1200});
        content->pivot({0.5f, 1.0f});
        content->anchoredPosition({0, kTop});
        scroll->content(content);
        scroll->horizontal(false);
        // Records each notification with its value, so a test can check how often the event fired
        // and what it reported.
        scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
        Step();
    }
    float Y() const { return content->anchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, ElasticOvershootReturnsBySmoothDampWithElasticityAsSmoothTime) {
    content->anchoredPosition({0, kTop - 100.0f});
    float expected = kTop - 100.0f;
    float speed = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        Step(1, kDt);
        // The model is damped towards kTop, starting 100 short of it. Speed carries over between
        // frames as SmoothDamp's state, and dropping it below 1 has to mirror the view, since it
        // feeds into the next frame.
        float offset = kTop - expected;
        if (offset > 0.001f) {
            expected = Mathf::SmoothDamp(expected, expected + offset, speed, 0.1f, Mathf::Infinity, kDt);
            if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
        }
        ASSERT_NEAR(Y(), expected, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(scroll->velocity().y, speed, 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(Y(), kTop, 0.5f);
}

TEST_F(ScrollRectTest, InertiaDecaysTheVelocityByTheDecelerationRateToThePowerOfTheFrameTime) {
    content->anchoredPosition({0, 500});
    Step();
    scroll->velocity({0, 400});
    float expected = 500.0f;
    float speed = 400.0f;
    // Unscaled time drives the glide: a paused game still scrolls.
    Time::timeScale(0.0f);
    for (int frame = 0; frame < 200; ++frame) {
        Step(1, kDt);
        // Decay comes before movement: the first frame slows 400 to about 384.3 and moves the
        // content about 7.7. The whole glide covers roughly 195 units from 500, so it stays inside
        // the 200 to 1000 range and no elastic pull disturbs the model. Speed falls below 1 after
        // about 150 frames, which the loop's 200 cover.
        speed *= Mathf::Pow(0.135f, kDt);
        if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
        expected += speed * kDt;
        ASSERT_NEAR(Y(), expected, 1e-2f) << "frame " << frame;
    }
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    scroll->velocity({0, 400});
    scroll->StopMovement();
    Step();
    EXPECT_NEAR(Y(), expected, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTripsAndReachesOnValueChanged) {
    for (float value : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        scroll->verticalNormalizedPosition(value);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), value, 1e-4f);
        // A value of 1 is the top and 0 the bottom, so 0.25 puts the content at 1000 − 0.25 × 800
        // = 800.
        EXPECT_NEAR(Y(), kBottom - value * (kBottom - kTop), 1e-2f);
    }
    // Content that fits the view along an axis reads 0 there.
    EXPECT_EQ(scroll->normalizedPosition().x, 0.0f);
    changes.clear();
    scroll->normalizedPosition({0, 0.5f});
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-4f);
    Step();
    EXPECT_EQ(changes.size(), 1u);  // nothing moved
}

TEST_F(ScrollRectTest, DragPastTheEndRubberBandsClampsOrRunsFreeByMovementType) {
    struct Case {
        ScrollRect::MovementType type;
        float expected;
    };
    for (Case c : {Case{ScrollRect::MovementType::Elastic, kBottom + ScrollRect::RubberDelta(290.0f, 400.0f)},
                   Case{ScrollRect::MovementType::Clamped, kBottom},
                   Case{ScrollRect::MovementType::Unrestricted, kBottom + 290.0f}}) {
        scroll->movementType(c.type);
        // Puts the content back at the bottom, because the previous movement type may have left it
        // elsewhere.
        scroll->verticalNormalizedPosition(0.0f);
        Step();
        Press({500, 100});
        MoveTo({500, 110});  // the drag begins here
        // Movement counts from the point where the drag began, so the pointer contributes 400 −
        // 110 = 290 and not 300.
        MoveTo({500, 400});
        EXPECT_NEAR(Y(), c.expected, 1e-2f) << static_cast<int>(c.type);
        Release();
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (c.type == ScrollRect::MovementType::Clamped) {
                ASSERT_LE(Y(), kBottom + 1e-3f);
            }
        }
        if (c.type != ScrollRect::MovementType::Unrestricted) {
            EXPECT_NEAR(Y(), kBottom, 0.5f);
        }
    }
}

TEST_F(ScrollRectTest, ClampedViewNeverLeavesItsBoundsUnderDragsWheelAndInertia) {
    scroll->movementType(ScrollRect::MovementType::Clamped);
    // The small margin allows for rounding in float positions.
    auto inBounds = [this] { return Y() >= kTop - 1e-3f && Y() <= kBottom + 1e-3f; };
    Press({500, 300});
    for (float y : {310.0f, 100.0f, 20.0f, 590.0f, 590.0f, 300.0f, 0.0f}) {
        MoveTo({500, y});
        ASSERT_TRUE(inBounds()) << Y();
    }
    Release();
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        ASSERT_TRUE(inBounds()) << Y();
    }
    // Large wheel steps in opposite directions push towards one end and then the other.
    for (float wheel : {-2000.0f, 3000.0f}) {
        Input::AddMouseScroll({0, wheel});
        Step();
        ASSERT_TRUE(inBounds()) << Y();
    }
}

TEST_F(ScrollRectTest, LinkedScrollbarShowsTheViewAndMovesTheContent) {
    RectTransform* track = MakeRect("Track", canvas->transform(), {20, 400});
    RectTransform* handle = MakeRect("Handle", track, {0, 0});
    auto* bar = Add<Scrollbar>(track);
    bar->direction(Scrollbar::Direction::BottomToTop);
    bar->handleRect(handle);
    scroll->verticalScrollbar(bar);
    scroll->verticalNormalizedPosition(0.25f);
    Step();
    EXPECT_NEAR(bar->size(), 400.0f / 1200.0f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
    // The handle covers a third of the track, so its lower edge travels over the remaining two
    // thirds: 0.25 × 2/3 is about 0.167.
    EXPECT_NEAR(handle->anchorMin().y, 0.25f * (1.0f - bar->size()), 1e-4f);

    // No Step follows: a change on the bar has to reach the content at once, whereas the view's
    // state was given a frame to reach the bar.
    bar->value(0.75f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
}

} // namespace
} // namespace engine
