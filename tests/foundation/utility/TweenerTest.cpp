/*
 * Runs tweens that each live in their own Tweener component, and checks what they write per frame,
 * when they call back and when they remove themselves. Transform and alpha tweens put the Tweener
 * on the target's object, while value and colour tweens create an object for it. A tween steps on
 * each frame after its delay, writes its end, and in the usual case calls back and disappears one
 * frame later. The tests therefore count frames exactly, and changing the step length would shift
 * most of their numbers.
 */
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/Tween.h"
#include "foundation/utility/Tweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Quor::Rtype;
using Quor::Ttype;
using Quor::Tweener;
using testing_support::MakeObject;

constexpr float kDt = 1.0f / 30.0f;

class TweenerTest : public testing_support::EngineFixture {
protected:
    void Frame(int frames = 1) { Step(frames, kDt); }
    // Counts the components on the object, which tells how many tweens it still carries, since a
    // finished Tweener removes itself.
    static std::size_t Tweeners(const GameObject* obj) { return obj->GetComponents<Tweener>().size(); }
    static GameObject* MakeRect(const char* name) { return GameObject::CreateWith<engine::RectTransform>(name); }
    // The cast is unchecked, so it is valid only for objects whose transform really is a
    // RectTransform, such as those from MakeRect.
    static engine::RectTransform* RectOf(GameObject* obj) {
        return static_cast<engine::RectTransform*>(obj->transform());
    }
};

TEST_F(TweenerTest, LinearMoveAtThirtyFramesWritesEachFrameReachesTheEndExactlyAndCallsBackAFrameLater) {
    GameObject* obj = MakeObject("mover");
    int calls = 0;
    QuorTweenEctensions::TweenTranfrom(obj->transform(), Ttype::LocalPosition, EasingType::Linear, {0, 0, 0},
                                       {10, 0, 0}, 1.0f, 0.0f, [&] { ++calls; });
    EXPECT_EQ(obj->transform()->localPosition().x, 0.0f) << "the starter returns before the first write";
    ASSERT_EQ(Tweeners(obj), 1u);

    Frame();
    // The first frame already takes a step, 10 * 1/30, and does not deliver the start value first.
    EXPECT_NEAR(obj->transform()->localPosition().x, 0.3333333f, 1e-6f);
    std::vector<float> xs{obj->transform()->localPosition().x};
    for (int frame = 2; frame <= 30; ++frame) {
        Frame();
        xs.push_back(obj->transform()->localPosition().x);
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    // The comparison is exact on purpose: thirty additions of 1/30 need not sum to precisely 1 in
    // floating point, yet the position must land on the target without a remainder.
    EXPECT_EQ(xs.back(), 10.0f) << "thirty frames pass one second";
    EXPECT_EQ(calls, 0);
    // The end position and the callback fall on different frames: the 30th writes 10, the 31st
    // calls back and removes the component.
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweeners(obj), 0u);
    Frame(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(obj->transform()->localPosition(), (Vector3{10, 0, 0}));
}

TEST_F(TweenerTest, OvershootingCurvesAreClampedToTheSpanAndEndOnTheTarget) {
    // The Back and Elastic curves leave the range 0 to 1 on their way, so without a clamp the
    // scale would drop below 1 or rise above 2.
    for (EasingType type : {EasingType::EaseOutBack, EasingType::EaseOutElastic, EasingType::EaseInBack,
                            EasingType::EaseInOutElastic}) {
        SCOPED_TRACE(engine::EnumName(type));
        GameObject* obj = MakeObject("bouncer");
        Quor::Tween::Transform(obj->transform(), Ttype::Scale, {1, 1, 1}, {2, 2, 2}, 0.5f, 0.0f, type, nullptr);
        // Half a second takes fifteen frames and the finish one more, so twenty cover both. The
        // null callback must be accepted at the finish.
        for (int frame = 0; frame < 20; ++frame) {
            Frame();
            const float x = obj->transform()->localScale().x;
            EXPECT_GE(x, 1.0f);
            EXPECT_LE(x, 2.0f);
        }
        EXPECT_EQ(obj->transform()->localScale().x, 2.0f);
        EXPECT_EQ(Tweeners(obj), 0u);
    }
}

TEST_F(TweenerTest, ZeroDurationFinishesOnTheFirstFrameWithEachRoutinesOwnFinish) {
    std::vector<std::string> seen;
    GameObject* still = MakeObject("still");
    still->transform()->localPosition({3, 4, 5});
    // With no duration there is no step, and the finish of a transform tween writes nothing: the
    // object keeps 3, 4, 5 and only the callback runs.
    Quor::Tween::Transform(still->transform(), Ttype::LocalPosition, {0, 0, 0}, {10, 0, 0}, 0.0f, 0.0f,
                           EasingType::Linear, [&] { seen.push_back("transform done"); });
    Quor::Tween::Float([&](float v) { seen.push_back("float " + std::to_string(v)); }, 1.0f, 7.0f, 0.0f, 0.0f,
                       EasingType::Linear, [&] { seen.push_back("float done"); });
    // A colour finish repeats the last colour delivered. Since no step has run, that is the start
    // colour, hence 0.25 and not 1.
    Quor::Tween::Color([&](Color c) { seen.push_back("color " + std::to_string(c.r)); }, Color(0.25f, 0, 0, 1),
                       Color(1, 1, 1, 1), 0.0f, 0.0f, EasingType::Linear, [&] { seen.push_back("color done"); });
    GameObject* panel = MakeObject("panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    Quor::Tween::Alpha(group, 1.0f, 0.2f, 0.0f, 0.0f, EasingType::Linear, [&] { seen.push_back("alpha done"); });

    Frame();
    // The order follows the order of the starter calls, and within a tween the value comes before
    // its callback.
    EXPECT_THAT(seen, testing::ElementsAre("transform done", "float 7.000000", "float done", "color 0.250000",
                                           "color done", "alpha done"));
    EXPECT_EQ(still->transform()->localPosition(), (Vector3{3, 4, 5}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
}

TEST_F(TweenerTest, AlphaIsLinearWhateverTheCurveReachesTheEndAtHalfASecondAndCallsBackNextFrame) {
    GameObject* panel = MakeObject("panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    int calls = 0;
    QuorTweenEctensions::TweenAlpha(group, 1.0f, 0.0f, 0.5f, 0.0f, EasingType::EaseInQuart, [&] { ++calls; });
    Frame(3);
    // Three frames are 0.1 s, a fifth of the duration, so a linear fade from 1 stands at 0.8. The
    // quartic curve would still be near 0.998.
    EXPECT_NEAR(group->alpha(), 0.8f, 1e-6f);
    Frame(12);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweeners(panel), 0u);
}

TEST_F(TweenerTest, DeactivationRemovesTheTweenerForGoodWithoutCallback) {
    GameObject* obj = MakeObject("mover");
    int calls = 0;
    Quor::Tween::Transform(obj->transform(), Ttype::Position, {0, 0, 0}, {10, 0, 0}, 1.0f, 0.0f,
                           EasingType::Linear, [&] { ++calls; });
    Frame(5);
    const Vector3 at = obj->transform()->position();
    obj->SetActive(false);
    // The frame lets the removal take effect before the components are counted.
    Frame();
    EXPECT_EQ(Tweeners(obj), 0u);
    obj->SetActive(true);
    // The tween had 25 steps left, so forty frames would have brought it to its end if it had
    // survived.
    Frame(40);
    EXPECT_EQ(obj->transform()->position(), at);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenerTest, DelayAndProgressStandStillWhileTheTimeScaleIsZero) {
    GameObject* obj = MakeObject("mover");
    Quor::Tween::Transform(obj->transform(), Ttype::LocalPosition, {0, 0, 0}, {10, 0, 0}, 1.0f, 0.2f,
                           EasingType::Linear, nullptr);
    engine::Time::timeScale(0.0f);
    // One second of frames would cover the 0.2 s delay several times over if the delay ran on real
    // time.
    Frame(30);
    EXPECT_EQ(obj->transform()->localPosition().x, 0.0f);
    engine::Time::timeScale(1.0f);
    Frame(5);
    EXPECT_EQ(obj->transform()->localPosition().x, 0.0f);
    // Fifteen steps of 10/30 give 5.0; if the frame that ends the delay took no step, the position
    // would be 4.67.
    Frame(15);  // the delay runs out on the first of these, which also takes the first step
    EXPECT_NEAR(obj->transform()->localPosition().x, 5.0f, 1e-4f);
    engine::Time::timeScale(0.0f);
    Frame(10);
    EXPECT_NEAR(obj->transform()->localPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenerTest, TweensOnOneObjectRunSideBySideEachInItsOwnTweener) {
    GameObject* obj = MakeObject("mover");
    std::vector<int> done;
    // The two tweens write different properties, so neither overwrites the other. The durations
    // differ to fix the order of the callbacks: the shorter one ends first although both start
    // together.
    Quor::Tween::Transform(obj->transform(), Ttype::LocalPosition, {0, 0, 0}, {10, 0, 0}, 0.2f, 0.0f,
                           EasingType::Linear, [&] { done.push_back(1); });
    Quor::Tween::Transform(obj->transform(), Ttype::Scale, {1, 1, 1}, {3, 3, 3}, 0.4f, 0.0f, EasingType::Linear,
                           [&] { done.push_back(2); });
    EXPECT_EQ(Tweeners(obj), 2u);
    Frame(20);
    EXPECT_THAT(done, testing::ElementsAre(1, 2));
    EXPECT_EQ(obj->transform()->localPosition().x, 10.0f);
    EXPECT_EQ(obj->transform()->localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenerTest, SetPosWritesTheNamedPropertyOnly) {
    struct Case {
        Rtype type;
        Vector3 localPosition;
        Vector3 localEuler;
        Vector3 localScale;
        Vector2 sizeDelta;
    };
    const Vector3 origin{0, 0, 0}, unit{1, 1, 1};
    const Vector2 size{100, 100};
    const Case cases[] = {
        {Rtype::LocalPosition, {3, 4, 0}, origin, unit, size},
        {Rtype::AnchoredPosition, {3, 4, 0}, origin, unit, size},
        {Rtype::LocalEulerAngles, origin, {3, 4, 0}, unit, size},
        {Rtype::Scale, origin, origin, {3, 4, 0}, size},
        {Rtype::SizeDelta, origin, origin, unit, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // A fresh rectangle for each case, so that a value written by an earlier case cannot hide
        // a wrong write.
        engine::RectTransform* rect = RectOf(MakeRect("rect"));
        Tweener::SetPos(rect, c.type, {3, 4});
        EXPECT_EQ(rect->localPosition(), c.localPosition);
        EXPECT_EQ(rect->localEulerAngles(), c.localEuler);
        EXPECT_EQ(rect->localScale(), c.localScale);
        EXPECT_EQ(rect->sizeDelta(), c.sizeDelta);
    }
    GameObject* parent = MakeObject("parent");
    parent->transform()->localPosition({1, 1, 1});
    GameObject* child = MakeObject("child", parent->transform());
    // The parent stands at 1, 1, 1, so a world position of 5 is stored as local 4, while a local
    // position of 5 below ends up at world 6.
    Tweener::SetPos(child->transform(), Ttype::Position, {5, 5, 5});
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{4, 4, 4}));
    Tweener::SetPos(child->transform(), Ttype::LocalPosition, {5, 5, 5});
    EXPECT_EQ(child->transform()->position(), (Vector3{6, 6, 6}));
    // A type value that selects no property writes nothing, so the local position stays at 5.
    Tweener::SetPos(child->transform(), static_cast<Ttype>(9), {7, 7, 7});
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{5, 5, 5}));
}

TEST_F(TweenerTest, RectangleScaleTweenZeroesTheDepthScale) {
    GameObject* obj = MakeRect("rect");
    QuorTweenEctensions::TweenRectTrans(RectOf(obj), Rtype::Scale, EasingType::EaseInOutSine, {1, 1}, {2, 2}, 0.3f,
                                        0.0f, nullptr);
    // Nine frames cover 0.3 s and the callback frame follows, so the null callback is passed over
    // here as well.
    Frame(12);
    EXPECT_EQ(obj->transform()->localScale(), (Vector3{2, 2, 0}));
}

TEST_F(TweenerTest, ValueAndColourTweensRunOnTheirOwnObjectAndRemoveItAtTheFinish) {
    std::vector<float> values;
    std::vector<Color> colours;
    int done = 0;
    Quor::Tween::Float([&](float v) { values.push_back(v); }, 0.0f, 2.0f, 0.1f, 0.0f, EasingType::Linear,
                       [&] { ++done; });
    Quor::Tween::Color([&](Color c) { colours.push_back(c); }, Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 0.1f,
                       0.0f, EasingType::EaseOutBack, [&] { ++done; });
    // The object that carries such a tween stands at the root of the scene, so it does not end
    // with some other object's hierarchy.
    EXPECT_EQ(GameObject::Find("Tweener")->transform()->parent(), nullptr);
    Frame(4);
    // The duration of 0.1 s takes three steps, 0.67, 1.33 and 2, and the finish adds a fourth
    // delivery. Listeners have to cope with receiving the end value twice.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 0.6666667f, 1e-6f);
    EXPECT_EQ(values[2], 2.0f);
    EXPECT_EQ(values[3], 2.0f) << "the finish delivers the end value";
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[2], Color(1, 0.5f, 0, 1)) << "the overshoot is clamped";
    EXPECT_EQ(colours[3], colours[2]) << "the finish repeats the last colour";
    EXPECT_EQ(done, 2);
    // The object is looked up one frame after the finish, when its removal has taken effect.
    Frame();
    EXPECT_EQ(GameObject::Find("Tweener"), nullptr);
}

TEST_F(TweenerTest, AbsentTargetsRaiseInTheStarterOrEndTheRoutineWithAnError) {
    EXPECT_THROW(Quor::Tween::Transform(static_cast<engine::Transform*>(nullptr), Ttype::Scale, {}, {}, 1.0f, 0.0f,
                                        EasingType::Linear, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(Quor::Tween::Alpha(nullptr, 0, 1, 1.0f, 0.0f, EasingType::Linear, nullptr), std::invalid_argument);

    testing_support::LogCapture log;
    int calls = 0;
    // Unlike the two calls above, the starter returns normally here. The error arises inside the
    // routine, is logged once, ends the tween and keeps the callback from running.
    Quor::Tween::Float(nullptr, 0.0f, 1.0f, 0.5f, 0.0f, EasingType::Linear, [&] { ++calls; });
    Frame(30);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenerTest, PathFollowsTheCurveOnePhysicsStepAtATime) {
    // The physics step equals the frame time used below, so one frame advances the path by one
    // step.
    engine::Time::fixedDeltaTime(0.02f);
    Step(1, 0.02f);  // a frame time for the step taken inside the call
    GameObject* obj = MakeRect("flyer");
    auto* tweener = obj->AddComponent<Tweener>();
    int calls = 0;
    tweener->ToTarget({0, 0, 0}, {50, 100, 0}, {100, 0, 0}, 1.0f, [&] { ++calls; });
    EXPECT_GT(RectOf(obj)->anchoredPosition().x, 0.0f) << "the first step runs inside the call";
    Step(25, 0.02f);
    // The values fit a quadratic Bezier curve with the second point as control point. One step in
    // the call plus 25 make t = 0.52, which gives x = 52 and y = 49.9; the tolerance allows for a
    // step of 2 units.
    EXPECT_NEAR(RectOf(obj)->anchoredPosition().x, 50.0f, 2.1f);
    EXPECT_NEAR(RectOf(obj)->anchoredPosition().y, 50.0f, 2.1f);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 30, 0.02f));
    EXPECT_EQ(RectOf(obj)->anchoredPosition(), (Vector2{100, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweeners(obj), 0u);
    // The frame before the call takes 0.02 s and the path about one second, so the clock reads
    // close to 1.02.
    EXPECT_NEAR(engine::Time::time(), 1.02f, 0.05f);
}

} // namespace
