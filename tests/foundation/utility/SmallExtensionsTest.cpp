/*
 * Checks a set of small helpers by calling each one and comparing the result with hand-worked
 * values: rectangle edges, colour markup, date checks, polling tasks, event wiring and direction
 * tests. The fixtures supply what a helper depends on, such as a canvas, a settable clock, a
 * stepped frame loop or simulated pointer presses. Date tests must set the clock before asking,
 * and task tests must step frames for the polling to go on. Several cases sit exactly on a
 * boundary, so a change from a strict to an inclusive comparison shows up here.
 */
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "foundation/utility/DateTimeChecker.h"
#include "foundation/utility/DirectionPrediction.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/RectTransformExtensions.h"
#include "foundation/utility/TaskUtils.h"
#include "foundation/utility/TextColor.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::DateTime;
using engine::Vector2;
using testing_support::ExpectNear;

class RectEdgesTest : public testing_support::CanvasFixture {};

TEST_F(RectEdgesTest, EdgeSettersWriteTheCornerOffsets) {
    engine::RectTransform* parent = MakeRect("Frame", nullptr, {400, 200});
    engine::RectTransform* rt = MakeRect("Card", parent);
    // With the anchors on the parent's corners, offsetMin and offsetMax are plain distances from
    // those corners, which makes the expected numbers below direct.
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});

    RectTransformExtensions::AllRect(rt, 5, 6, 7, 8);
    ExpectNear(rt->offsetMin(), {5, 7});
    ExpectNear(rt->offsetMax(), {-6, 8});  // top is not negated here

    // Each setter returns the rectangle it was given, so the calls nest and run from the inside
    // out: Left, Right, Top. Each writes one component and leaves the others; Right and Top store
    // the negated distance, so 2 and 3 become -2 and -3.
    RectTransformExtensions::Top(RectTransformExtensions::Right(RectTransformExtensions::Left(rt, 1), 2), 3);
    RectTransformExtensions::Bottom(rt, 4);
    ExpectNear(rt->offsetMin(), {1, 4});
    ExpectNear(rt->offsetMax(), {-2, -3});

    // These arguments are fractions of the parent's size, not distances: 0.1 of 400 gives 40 on
    // the left, and 0.25 of 400 gives -100 on the right.
    RectTransformExtensions::All(rt, parent, 0.1f, 0.25f, 0, 0);
    ExpectNear(rt->offsetMin(), {40, 0});
    ExpectNear(rt->offsetMax(), {-100, 0});
}

TEST_F(RectEdgesTest, StretchToParentFillsTheParentWhateverTheChildWas) {
    engine::RectTransform* parent = MakeRect("Parent", nullptr, {300, 120});
    parent->position({50, 60, 0});
    // The child starts unparented, with an unrelated size and an off-centre pivot, so each
    // property checked below must have been written by the call.
    engine::RectTransform* child = MakeRect("Child", nullptr, {17, 900});
    child->pivot({0, 1});
    RectTransformExtensions::SetAndStretchToParentSize(child, parent);
    EXPECT_EQ(child->parent(), parent);
    ExpectNear(child->anchorMin(), {0, 0});
    ExpectNear(child->anchorMax(), {1, 1});
    ExpectNear(child->pivot(), {0.5f, 0.5f});
    ExpectNear(child->offsetMin(), {0, 0});
    ExpectNear(child->offsetMax(), {0, 0});
    ExpectNear(child->rect().size(), {300, 120});
}

TEST(TextColorTest, MarkupForEachKind) {
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(TextColor::Coloring("x", red), "<color=#FF0000>x</color>");
    // 2.0 is cut to 1 (FF), -1.0 to 0 (00), and 0.5 * 255 = 127.5 rounds up to 128 (80). The alpha
    // of 0 leaves no trace in the markup.
    EXPECT_EQ(TextColor::ChangeColor("x", {2.0f, -1.0f, 0.5f, 0.0f}), "<color=#FF0080>x</color>");  // clamped, rounded
    EXPECT_EQ(TextColor::AlertColorLog("x"), "<color=#FFEB04>x</color>");
    EXPECT_EQ(TextColor::LoadingColorLog("x"), "<color=#0000FF>Loading : x</color>");
    EXPECT_EQ(TextColor::LoadedColorLog("x"), "<color=#008000>Loaded : x</color>");
    EXPECT_EQ(TextColor::ColoringPlus("x", TextColor::TypeColor::Shop), "<b><color=#FFFF00>x</color></b>");
    EXPECT_EQ(TextColor::ColoringPlus("x", TextColor::TypeColor::Reward), "<b><color=#00FFFF>x</color></b>");
    EXPECT_EQ(TextColor::ColoringPlus("x", TextColor::TypeColor::Debug), "<b><color=#00FF00>x</color></b>");
    // All five results are the bare word, without colour tag, bold tag or prefix. ColoringPlus
    // returns an optional, so its result is dereferenced to fit in a list of strings.
    for (const std::string& empty : {TextColor::Coloring("", red), TextColor::AlertColorLog(""),
                                     TextColor::LoadingColorLog(""), TextColor::LoadedColorLog(""),
                                     *TextColor::ColoringPlus("", TextColor::TypeColor::Debug)})
        EXPECT_EQ(empty, "null");
    // A kind without markup of its own gives an empty optional, so callers have to check before
    // they dereference.
    EXPECT_EQ(TextColor::ColoringPlus("x", static_cast<TextColor::TypeColor>(7)), std::nullopt);
}

class DateTimeCheckerTest : public testing_support::EngineFixture {
protected:
    // Fixes the local time together with a UTC offset of seven hours, so the results do not depend
    // on the machine's clock or time zone.
    static void Now(DateTime local) { engine::Clock::Set(local, engine::TimeSpan(7, 0, 0)); }
    static DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return DateTime(y, mo, d, h, mi, s, engine::DateTimeKind::Local);
    }
};

TEST_F(DateTimeCheckerTest, FieldTestsCompareOneFieldAndNewDayTheWholeDate) {
    Now(At(2026, 1, 1, 0, 0, 0));
    const DateTime december = At(2025, 12, 31, 23, 59, 0);
    // The field tests ask whether the current field is greater, not whether it differs: month 1 is
    // not above 12, day 1 is not above 31 and hour 0 is not above 23. Only the year, 2026 against
    // 2025, has grown.
    EXPECT_FALSE(DateTimeChecker::isNewMonth(december));
    EXPECT_TRUE(DateTimeChecker::isNewYear(december));
    EXPECT_TRUE(DateTimeChecker::isNewDay(december));  // 23:59 yesterday, 00:00 today
    EXPECT_FALSE(DateTimeChecker::isNewDayOfMonth(december));
    EXPECT_FALSE(DateTimeChecker::isNewDayOfYear(december));
    EXPECT_FALSE(DateTimeChecker::isNewHour(december));
    EXPECT_FALSE(DateTimeChecker::isNewDay(At(2026, 1, 1)));

    Now(At(2026, 3, 10, 14, 30, 20));
    // Only the seconds count, 20 against 19; the other fields of the stamp play no part. The next
    // line shows that equal seconds are not new.
    EXPECT_TRUE(DateTimeChecker::isNewSecond(At(2020, 1, 1, 23, 59, 19)));
    EXPECT_FALSE(DateTimeChecker::isNewSecond(At(2026, 3, 10, 14, 30, 20)));
    EXPECT_TRUE(DateTimeChecker::isNewHour(At(2026, 3, 10, 13, 59, 0)));
    EXPECT_TRUE(DateTimeChecker::isNewDayOfMonth(At(2026, 3, 9)));
    // 10 March is day 69 of 2026 and 28 February is day 59.
    EXPECT_TRUE(DateTimeChecker::isNewDayOfYear(At(2026, 2, 28)));
    EXPECT_TRUE(DateTimeChecker::isNewMonth(At(2026, 2, 28)));
    EXPECT_FALSE(DateTimeChecker::isNewDay(At(2026, 3, 10, 0, 0, 0)));
    EXPECT_TRUE(DateTimeChecker::isNewDay(At(2026, 3, 9, 23, 59, 59)));
}

TEST_F(DateTimeCheckerTest, NewMinuteComparesOnlyTheClockTimes) {
    const DateTime stamp = At(2026, 3, 10, 10, 0, 0);
    struct Case {
        DateTime now;
        bool expected;
    };
    // With a stamp of 10:00:00 and five minutes, 10:04:59 is too early and 10:05:00 just enough.
    // The date is ignored: 00:01 on the next day lies before 10:00 on the clock and gives false,
    // while 10:06 in another year counts as six minutes.
    for (Case c : {Case{At(2026, 3, 10, 10, 4, 59), false}, Case{At(2026, 3, 10, 10, 5, 0), true},
                   Case{At(2026, 3, 10, 23, 0, 0), true}, Case{At(2026, 3, 11, 0, 1, 0), false},
                   Case{At(2027, 8, 1, 10, 6, 0), true}}) {
        Now(c.now);
        EXPECT_EQ(DateTimeChecker::isNewMinute(stamp, 5), c.expected) << c.now.ToString("yyyy-MM-dd HH:mm:ss");
    }
}

class TaskUtilsTest : public testing_support::EngineFixture {};

TEST_F(TaskUtilsTest, WaitUntilPollsOnTheTimerUntilThePredicateHolds) {
    int polls = 0;
    bool ready = false;
    // The comma expression counts the call first and then returns the flag. Both locals are
    // captured by reference, so they must outlive the task.
    engine::Task<void> task = TaskUtils::WaitUntil([&] { return ++polls, ready; }, 50);
    EXPECT_EQ(polls, 1);  // tested at once
    Step(10);             // 0.2 s: about four more polls
    EXPECT_FALSE(task.IsCompleted());
    // A range is used because a 50 ms wait does not divide evenly into 20 ms frames. Polls at
    // 0.06, 0.12 and 0.18 s would make four in total, polls at exact multiples of 50 ms five.
    EXPECT_GE(polls, 4);
    EXPECT_LE(polls, 6);
    ready = true;
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_FALSE(task.IsFaulted());

    EXPECT_TRUE(TaskUtils::WaitUntil([] { return true; }, 50).IsCompleted());
    // The exception does not leave WaitUntil; it is kept in the task and thrown again by Result.
    // The lambda needs its explicit bool return type, because a body that only throws would be
    // deduced as void.
    engine::Task<void> failing = TaskUtils::WaitUntil([]() -> bool { throw std::runtime_error("boom"); }, 50);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

class EventWiringTest : public testing_support::EventSystemFixture {};

TEST_F(EventWiringTest, EntriesGoToTheNearestTriggerAndSelectablesGateOnInteractable) {
    engine::RectTransform* panel = MakeTarget("Panel", nullptr, {200, 200}, {300, 300});
    auto* own = Add<engine::EventTrigger>(panel);
    engine::RectTransform* inner = MakeRect("Inner", panel);
    QuorEngineEventExtensions::EventTrigger(inner, engine::EventTriggerType::PointerDown,
                                            [](engine::BaseEventData&) {});
    EXPECT_EQ(own->triggers().size(), 1u);  // the ancestor's trigger took it
    EXPECT_EQ(inner->gameObject()->GetComponent<engine::EventTrigger>(), nullptr);

    engine::RectTransform* rt = MakeTarget("Button", nullptr, {700, 300}, {200, 100});
    auto* button = Add<engine::Button>(rt);
    int downs = 0, clicks = 0, scene = 0;
    QuorEngineEventExtensions::EventTrigger(button, engine::EventTriggerType::PointerDown,
                                            [&](engine::BaseEventData&) { ++downs; });
    ASSERT_NE(rt->gameObject()->GetComponent<engine::EventTrigger>(), nullptr);  // added to the button
    button->onClick().AddListener([&] { ++scene; });
    // Replaces the whole click event instead of adding to it, so the listener registered just
    // before is lost.
    QuorEngineEventExtensions::onClick_SetListener(button, [&] { ++clicks; });

    Press({700, 300});
    Release();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene, 0);  // dropped with the old event
    // The trigger entry stays registered, but it asks the button at each press, so the count
    // remains at 1.
    button->interactable(false);
    Press({700, 300});
    Release();
    EXPECT_EQ(downs, 1);
}

// Marks an object GetComponentNextLayer looks for.
class Layer : public engine::MonoBehaviour {};

TEST_F(EventWiringTest, NextLayerSkipsTheSelectedAndIgnoredObjects) {
    engine::RectTransform* lower = MakeTarget("Lower", nullptr, {500, 300}, {200, 200});
    MakeTarget("Plain", nullptr, {500, 300}, {200, 200});  // a hit without a Layer
    engine::RectTransform* upper = MakeTarget("Upper", nullptr, {500, 300}, {200, 200});
    Layer* lowerLayer = Add<Layer>(lower);
    Layer* upperLayer = Add<Layer>(upper);
    engine::PointerEventData data(eventSystem);
    data.position({500, 300});

    // All three targets cover the point, and the one made last lies on top. Hits are taken from
    // the top down, and Plain is passed over for lack of a Layer.
    EXPECT_EQ(QuorEngineEventExtensions::GetComponentNextLayer<Layer>(data), upperLayer);
    EXPECT_EQ(QuorEngineEventExtensions::GetComponentNextLayer<Layer>(data, {upper->gameObject()}), lowerLayer);
    // Selecting an object excludes it just as the ignore list does, and the two add up: with the
    // upper one selected and the lower one ignored, nothing is left and the result is null.
    eventSystem->SetSelectedGameObject(upper->gameObject());
    EXPECT_EQ(QuorEngineEventExtensions::GetComponentNextLayer<Layer>(data), lowerLayer);
    EXPECT_EQ(QuorEngineEventExtensions::GetComponentNextLayer<Layer>(data, {lower->gameObject()}), nullptr);
}

class DirectionPredictionTest : public testing_support::EngineFixture {};

TEST_F(DirectionPredictionTest, SideInLocalSpaceAndBehindAgainstTheTargetsUp) {
    engine::Transform* self = engine::GameObject::Create("Self")->transform();
    engine::Transform* target = engine::GameObject::Create("Target")->transform();
    using DirectionPrediction::LRC;
    struct Case {
        engine::Vector3 at;
        float offset;
        LRC side;
    };
    // The side comes from the target's x in the space of the first transform, and the offset
    // widens the centre band on both sides. With offset 3, x = 2 falls inside, and x = -3 on the
    // very edge still counts as Center.
    for (Case c : {Case{{0, 0, 5}, 0, LRC::Center}, Case{{-2, 0, 5}, 0, LRC::Left}, Case{{2, 0, 5}, 0, LRC::Right},
                   Case{{2, 0, 5}, 3, LRC::Center}, Case{{-3, 0, 5}, 3, LRC::Center}}) {
        target->position(c.at);
        EXPECT_EQ(DirectionPrediction::GetTargetSide(self, target, c.offset), c.side) << c.at.x << " " << c.offset;
    }
    self->eulerAngles({0, 180, 0});  // facing back: the sides swap
    // After half a turn about y, the world x of 2 becomes -2 in local space.
    target->position({2, 0, 5});
    EXPECT_EQ(DirectionPrediction::GetTargetSide(self, target, 0), LRC::Left);

    target->position({0, 3, 0});
    EXPECT_FALSE(DirectionPrediction::IsBehind(self, target));
    target->position({0, -3, 0});
    EXPECT_TRUE(DirectionPrediction::IsBehind(self, target));
    // At the same position there is no offset to measure, and the answer is false, so being behind
    // needs a real distance.
    target->position(self->position());
    EXPECT_FALSE(DirectionPrediction::IsBehind(self, target));
}

} // namespace
