/*
 * Drives float tweens frame by frame through two entry points of QuorTweenEctensions and checks
 * the values and success calls they deliver. RoutineTween takes an object and gives it a single
 * TweenerII, so a new tween there replaces the running one; CoroutineTween takes an existing
 * TweenerII and lets several run together. A Report collects what the callbacks of a tween
 * receive, while the fixture's Start and Frame launch a tween and advance the clock. On an active
 * object the start itself delivers nothing, so frames have to pass before the values are read.
 */
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/RoutineTween.h"
#include "foundation/utility/TweenerII.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using Quor::RoutineTween::FloatTween;
using Quor::RoutineTween::TweenRunner;
using testing_support::MakeObject;

// A 0.2 s tween takes six of these steps but delivers seven values, because the start value uses a
// frame of its own.
constexpr float kStepDt = 1.0f / 30.0f;

// What one value tween reported.
struct Report {
    std::vector<float> values;
    int successes = 0;
    // The lambda holds a pointer to this Report, so the Report must stay in place and outlive the
    // tween; a copy would not receive the values.
    std::function<void(float)> changed() {
        return [this](float v) { values.push_back(v); };
    }
    std::function<void()> succeeded() {
        return [this] { ++successes; };
    }
    // Ended on the target value with one success.
    void ExpectFinished() const {
        // Guards back(), which is undefined on an empty vector. A failure leaves only this helper,
        // so the calling test still runs its later lines.
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.back(), 1.0f);
        EXPECT_EQ(successes, 1);
    }
};

class RoutineTweenTest : public testing_support::EngineFixture {
protected:
    void Frame(int frames = 1) { Step(frames, kStepDt); }
    // With the span fixed at 0 to 1, a linear value equals the elapsed share of the duration.
    void Start(GameObject* obj, Report& r, EasingType type, float duration, float delay, bool ignoreTimeScale) {
        QuorTweenEctensions::RoutineTween(obj, type, 0.0f, 1.0f, duration, delay, ignoreTimeScale, r.changed(),
                                          r.succeeded());
    }
};

TEST_F(RoutineTweenTest, IgnoringTheTimeScaleItRunsOnRealTimeWhileTheGameIsPaused) {
    GameObject* obj = MakeObject("popup");
    Report r;
    engine::Time::timeScale(0.0f);
    Start(obj, r, EasingType::Linear, 0.2f, 0.0f, true);
    Frame(10);
    // Ten frames give 0, 1/6 and so on up to 1, then nothing more: delivery stops with the
    // success.
    ASSERT_EQ(r.values.size(), 7u);
    EXPECT_EQ(r.values.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(r.values.begin(), r.values.end()));
    EXPECT_NEAR(r.values[1], 1.0f / 6.0f, 1e-6f);
    r.ExpectFinished();
    EXPECT_EQ(obj->GetComponents<Quor::TweenerII>().size(), 1u);
}

TEST_F(RoutineTweenTest, ScaledTweenStandsStillWhileTheTimeScaleIsZero) {
    GameObject* obj = MakeObject("panel");
    Report r;
    Start(obj, r, EasingType::Linear, 0.2f, 0.0f, false);
    // The first frame delivers 0 and the second 1/6, which gives a value above zero to hold.
    Frame(2);
    const float held = r.values.back();
    engine::Time::timeScale(0.0f);
    Frame(20);
    EXPECT_GT(held, 0.0f);
    EXPECT_EQ(r.values.back(), held) << "the same value is delivered while paused";
    EXPECT_EQ(r.successes, 0);
    engine::Time::timeScale(1.0f);
    Frame(10);
    r.ExpectFinished();
}

TEST_F(RoutineTweenTest, EasedValuesRunAboveTheLinearOnesAndEndExactlyOnTheTarget) {
    Report linear, cubic;
    // Separate objects are needed, since a second tween on the same object would stop the first.
    Start(MakeObject("a"), linear, EasingType::Linear, 0.3f, 0.0f, false);
    Start(MakeObject("b"), cubic, EasingType::EaseOutCubic, 0.3f, 0.0f, false);
    Frame(12);
    ASSERT_EQ(cubic.values.size(), linear.values.size());
    EXPECT_EQ(cubic.values.front(), 0.0f);
    // Both ends are left out because the curves meet there. One ninth of the way in, cubic
    // ease-out gives 1 - (8/9)^3, about 0.30, against 0.11 for the linear tween.
    for (std::size_t i = 1; i + 1 < cubic.values.size(); ++i) EXPECT_GT(cubic.values[i], linear.values[i]);
    cubic.ExpectFinished();
}

TEST_F(RoutineTweenTest, OnAnInactiveObjectTheTargetAndSuccessComeAtOnce) {
    GameObject* obj = MakeObject("hidden", nullptr, false);
    Report r;
    // No frame runs before the checks, so neither the five-second delay nor the curve is played
    // out.
    Start(obj, r, EasingType::EaseInQuad, 1.0f, 5.0f, false);
    EXPECT_THAT(r.values, testing::ElementsAre(1.0f));
    EXPECT_EQ(r.successes, 1);
}

TEST_F(RoutineTweenTest, ASecondTweenStopsTheFirstWhereItIs) {
    GameObject* obj = MakeObject("panel");
    Report first, second;
    Start(obj, first, EasingType::Linear, 0.5f, 0.0f, false);
    Frame(3);
    const auto seen = first.values.size();
    Start(obj, second, EasingType::Linear, 0.2f, 0.0f, false);
    // With the three frames before, this exceeds the 0.5 s of the first tween, which would have
    // succeeded by now if it were still running.
    Frame(20);
    EXPECT_EQ(first.values.size(), seen);
    EXPECT_EQ(first.successes, 0);
    second.ExpectFinished();
    EXPECT_EQ(obj->GetComponents<Quor::TweenerII>().size(), 1u);
}

TEST_F(RoutineTweenTest, TheDelayCountsScaledTimeEvenWhenTheTweenIgnoresTheScale) {
    GameObject* obj = MakeObject("popup");
    Report r;
    engine::Time::timeScale(0.0f);
    Start(obj, r, EasingType::Linear, 0.2f, 0.1f, true);
    // One second of real time is well past delay plus duration, so a delay on real time would have
    // ended here.
    Frame(30);
    EXPECT_TRUE(r.values.empty());
    engine::Time::timeScale(1.0f);
    // Three frames add up to the 0.1 s delay, and the third also delivers the start value.
    Frame(3);
    EXPECT_THAT(r.values, testing::ElementsAre(0.0f));
}

TEST_F(RoutineTweenTest, DeactivationStopsWithoutSuccessAndTheRunnerStartsAgainLater) {
    GameObject* obj = MakeObject("panel");
    Report first, second;
    Start(obj, first, EasingType::Linear, 0.5f, 0.0f, false);
    Frame(3);
    obj->SetActive(false);
    obj->SetActive(true);
    // Long enough for the 0.5 s tween to end if reactivation resumed it.
    Frame(30);
    EXPECT_EQ(first.values.size(), 3u);
    EXPECT_EQ(first.successes, 0);
    Start(obj, second, EasingType::Linear, 0.1f, 0.0f, false);
    Frame(6);
    second.ExpectFinished();
}

TEST_F(RoutineTweenTest, ZeroDurationEndsOnTheTargetWithSuccessAfterTheDelay) {
    GameObject* obj = MakeObject("panel");
    Report r;
    Start(obj, r, EasingType::Linear, 0.0f, 0.0f, false);
    EXPECT_TRUE(r.values.empty());
    Frame();
    // Without a duration the start value is skipped and the target is the only delivery.
    EXPECT_THAT(r.values, testing::ElementsAre(1.0f));
    EXPECT_EQ(r.successes, 1);
}

TEST_F(RoutineTweenTest, ARunnerWithoutContainerOrAValueWithoutListenerDeliversNothing) {
    Report r;
    FloatTween tween;
    tween.duration(0.1f);
    tween.AddOnChangedCallback(r.changed());
    tween.AddOnChangedCallbackSuccess(r.succeeded());
    testing_support::LogCapture log;
    // A runner without a container logs one warning and drops the tween, although both callbacks
    // are set.
    TweenRunner<FloatTween> orphan(nullptr);
    orphan.StartTween(tween);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);

    FloatTween silent;
    silent.duration(0.1f);
    silent.AddOnChangedCallbackSuccess(r.succeeded());
    EXPECT_FALSE(silent.ValidTarget());
    auto* host = MakeObject("host")->AddComponent<Quor::TweenerII>();
    TweenRunner<FloatTween> runner(host);
    runner.StartTween(silent);
    Frame(10);
    // Calling the value directly, outside a runner, is also silent when there is no change
    // listener.
    silent.TweenValue(1.0f);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.successes, 0);
}

// The routine tween of a host: several run side by side, each from its start to its
// target value, and they end with their host.
TEST_F(RoutineTweenTest, CoroutineTweensOfOneHostRunSideBySideBetweenTheirValues) {
    auto* host = MakeObject("host")->AddComponent<Quor::TweenerII>();
    std::vector<float> up, down;
    int successes = 0;
    const auto success = [&successes] { ++successes; };
    QuorTweenEctensions::CoroutineTween(
        host, EasingType::Linear, 10.0f, 20.0f, 0.2f, 0.0f, false, [&up](float v) { up.push_back(v); }, success);
    // Lets the first tween get under way, so that the second one overlaps it.
    Frame(2);
    QuorTweenEctensions::CoroutineTween(
        host, EasingType::Linear, 5.0f, -5.0f, 0.1f, 0.0f, false, [&down](float v) { down.push_back(v); }, success);
    Frame(10);
    ASSERT_FALSE(up.empty());
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(up.front(), 10.0f);
    EXPECT_EQ(up.back(), 20.0f);
    EXPECT_EQ(down.front(), 5.0f);
    EXPECT_EQ(down.back(), -5.0f);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_EQ(successes, 2) << "the second tween did not stop the first";
    EXPECT_TRUE(host->GetComponents<Quor::TweenerII>().size() == 1u && !host->m_FloatTweenRunner)
        << "the host's own value tween is not used";
}

TEST_F(RoutineTweenTest, ACoroutineTweenEndsWithItsHostAndCanIgnoreTheTimeScale) {
    GameObject* obj = MakeObject("host");
    auto* host = obj->AddComponent<Quor::TweenerII>();
    Report paused, dropped;
    engine::Time::timeScale(0.0f);
    QuorTweenEctensions::CoroutineTween(host, EasingType::Linear, 0.0f, 1.0f, 0.2f, 0.0f, true, paused.changed(),
                                        paused.succeeded());
    Frame(10);
    paused.ExpectFinished();
    engine::Time::timeScale(1.0f);
    QuorTweenEctensions::CoroutineTween(host, EasingType::Linear, 0.0f, 1.0f, 0.5f, 0.0f, false, dropped.changed(),
                                        dropped.succeeded());
    Frame(3);
    const auto seen = dropped.values.size();
    // Removes the component alone; its object stays alive, so the tween ends with the TweenerII
    // and not with the object.
    engine::Object::Destroy(host);
    Frame(30);
    // Leaves room for one last value after the Destroy call.
    EXPECT_LE(dropped.values.size(), seen + 1);
    EXPECT_EQ(dropped.successes, 0);
}

} // namespace
