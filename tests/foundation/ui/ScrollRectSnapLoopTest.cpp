/*
 * Runs the endless snapping list and the small turning component inside the event system fixture
 * and checks where they come to rest. MakeLoop builds the slot and its row of items, routes the
 * loop's two callbacks into `snapped` and `entered`, and runs Init before the first frame. The
 * tests then drag or spin, step frames until a callback has arrived, and compare the content's
 * child order with the loop's own records, which have to agree once the list has settled.
 */
#include "foundation/ui/ScrollRectSnapLoop.h"

#include "engine/core/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;
using Quor::Core::Component::Rotate;
using Quor::Core::Component::ScrollRectSnapLoop;
using Quor::Core::Component::ScrollRectStepBehavior;

// A 100 × 100 horizontal slot over a row of 100-wide items named by their
// index; the content's left edge is at the slot's left edge at position 0.
class ScrollRectSnapLoopTest : public testing_support::EventSystemFixture {
protected:
    // Init comes after the items and the loop's fields are in place, because it already moves the
    // last item in front of the first. Unrestricted movement keeps the scroll view itself from
    // clamping or springing back at the content's ends, which would work against the recycling.
    ScrollRectSnapLoop* MakeLoop(int items) {
        view = MakeTarget("View", nullptr, {500, 300}, {100, 100});
        auto* scroll = Add<engine::ScrollRect>(view);
        content = MakeRect("Content", view, {100.0f * items, 100});
        content->pivot({0.0f, 0.5f});
        content->anchorMin({0.0f, 0.5f});
        content->anchorMax({0.0f, 0.5f});
        Add<engine::HorizontalLayoutGroup>(content);
        for (int i = 0; i < items; ++i) MakeRect(std::to_string(i), content, {100, 100});
        scroll->content(content);
        scroll->vertical(false);
        scroll->movementType(engine::ScrollRect::MovementType::Unrestricted);
        auto* loop = Add<ScrollRectSnapLoop>(view);
        loop->dimension = ScrollRectStepBehavior::Orientation::horizontal;
        loop->OnLoopSnaped = [this](int32_t i) { snapped.push_back(i); };
        loop->OnLoopSnaping = [this](int32_t i) { entered.push_back(i); };
        loop->Init();
        Step();
        return loop;
    }
    // Joins the children's names in sibling order: five items read 01234 as built and 40123 after
    // Init.
    std::string Order() const {
        std::string out;
        for (int i = 0; i < content->childCount(); ++i) out += content->GetChild(i)->gameObject()->name();
        return out;
    }
    // Writes the loop's own list in the same form as Order(), so a child moved in only one of the
    // two shows up as a difference.
    static std::string Recorded(const ScrollRectSnapLoop& loop) {
        std::string out;
        for (const auto& [child, index] : loop.childs) out += std::to_string(index);
        return out;
    }
    // The settling step ends within SnapSpeed of a slot; the view's last
    // slow drift in that frame may add a little.
    static bool AtSlot(const ScrollRectSnapLoop& loop) {
        // A settled list may rest one or two steps left of zero: with a step of 100, positions
        // near -100 and near -200 both count.
        const float p = loop.currentPosition();
        return std::fabs(p + loop.stepSize) <= 0.5f || std::fabs(p + 2.0f * loop.stepSize) <= 0.5f;
    }
    void SlowDrag(Vector2 from, Vector2 to) {
        Press(from);
        for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (i / 4.0f));
        // Holding still lets the scroll view's speed die down, so the release is not a fling and
        // the distance decides the slot.
        Step(25);
        Release();
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<int32_t> snapped;
    std::vector<int32_t> entered;
};

TEST_F(ScrollRectSnapLoopTest, InitPutsTheFirstItemInTheSlotWithTheLastBeforeIt) {
    auto* loop = MakeLoop(5);
    EXPECT_FLOAT_EQ(loop->stepSize, 100.0f);
    EXPECT_FLOAT_EQ(loop->currentPosition(), -100.0f);
    EXPECT_EQ(Order(), "40123");
    EXPECT_EQ(Recorded(*loop), "40123");
    EXPECT_EQ(loop->SnapingIndex(), 0);
}

TEST_F(ScrollRectSnapLoopTest, DraggingPastTheEndRecyclesAndSettlesOnASlot) {
    auto* loop = MakeLoop(5);
    int endDrags = 0;
    loop->OnLoopEndDrag = [&] { ++endDrags; };

    // About one and a quarter slots to the right: item 4 comes in from the left.
    SlowDrag({500, 300}, {640, 300});
    ASSERT_TRUE(RunUntil([&] { return !snapped.empty(); }, 300));
    EXPECT_EQ(endDrags, 1);
    EXPECT_EQ(snapped, std::vector<int32_t>{4});
    EXPECT_EQ(loop->SnapingIndex(), 4);
    EXPECT_TRUE(AtSlot(*loop)) << loop->currentPosition();
    EXPECT_EQ(Order(), Recorded(*loop));

    // And back to the left, past the other end.
    snapped.clear();
    SlowDrag({500, 300}, {340, 300});
    ASSERT_TRUE(RunUntil([&] { return !snapped.empty(); }, 300));
    EXPECT_EQ(snapped, std::vector<int32_t>{0});
    EXPECT_TRUE(AtSlot(*loop)) << loop->currentPosition();
    // Recycling keeps the resting position in a band one slot wide, here -201 to -99 with the
    // tolerance.
    EXPECT_GT(loop->currentPosition(), -2.0f * loop->stepSize - 1.0f);
    EXPECT_LT(loop->currentPosition(), -loop->stepSize + 1.0f);
}

TEST_F(ScrollRectSnapLoopTest, TwoItemsNeverRecycle) {
    auto* loop = MakeLoop(2);
    const std::string before = Order();
    SlowDrag({500, 300}, {700, 300});
    // No snap is required here; the wait only gives an unwanted recycle time to show.
    RunUntil([&] { return !snapped.empty(); }, 300);
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(Recorded(*loop), before);
}

TEST_F(ScrollRectSnapLoopTest, SpinRunsUntilTheTargetPassedTheSlotEnoughTimes) {
    auto* loop = MakeLoop(5);
    int calledBack = 0;
    loop->SpinAround(3, 2, -1500.0f, [&] { ++calledBack; });
    ASSERT_TRUE(RunUntil([&] { return calledBack > 0; }, 500));
    // A negative speed brings in rising indices. Item 3 enters third and again eighth, and that
    // second entry completes the two rounds.
    EXPECT_EQ(entered, (std::vector<int32_t>{1, 2, 3, 4, 0, 1, 2, 3}));
    EXPECT_EQ(calledBack, 1);

    ASSERT_TRUE(RunUntil([&] { return !snapped.empty(); }, 300));
    EXPECT_EQ(snapped, std::vector<int32_t>{3});
    EXPECT_TRUE(AtSlot(*loop));
    EXPECT_EQ(Order(), Recorded(*loop));
}

TEST_F(ScrollRectSnapLoopTest, SpinOfNoRoundsSnapsAndCallsBackAtOnce) {
    auto* loop = MakeLoop(5);
    int calledBack = 0;
    loop->SpinAround(3, 0, -1500.0f, [&] { ++calledBack; });
    EXPECT_EQ(calledBack, 1);
    ASSERT_TRUE(RunUntil([&] { return !snapped.empty(); }, 100));
    // The list snaps where it stands, on item 0, and does not travel to the target 3.
    EXPECT_EQ(snapped, std::vector<int32_t>{0});
    EXPECT_TRUE(entered.empty());
}

TEST_F(ScrollRectSnapLoopTest, RotateTurnsAHundredDegreesASecondAboutItsAxis) {
    struct Case {
        bool clockwise;
        Rotate::Axis axis;
        engine::Vector3 expected;
    };
    // Fifty steps of 0.02 s make one second. The clockwise turn about Z is -100 degrees, which
    // reads back as 260.
    for (const Case& c : {Case{false, Rotate::Axis::Z, {0, 0, 100}}, Case{true, Rotate::Axis::Z, {0, 0, 260}},
                          Case{false, Rotate::Axis::Y, {0, 100, 0}}}) {
        auto* rotate = engine::GameObject::Create("Wheel")->AddComponent<Rotate>();
        rotate->clockwise = c.clockwise;
        rotate->axis = c.axis;
        rotate->speed = 1.0f;
        Step(50, 0.02f);
        testing_support::ExpectNear(rotate->transform()->eulerAngles(), c.expected, 0.05f);
    }
}

} // namespace
