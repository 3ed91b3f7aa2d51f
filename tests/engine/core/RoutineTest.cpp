/*
 * Checks when coroutines and delayed calls resume, and how they end. Routines are started on a
 * behaviour, run at once up to their first suspension, and are then resumed by the matching phase
 * of later frames. Tests step the engine and read counters, the Journal, or a FrameGuard that
 * shows when a routine's frame was freed. The later tests change the set of routines while a pass
 * over it is running: from another routine, from a wait's predicate, or from a local's destructor.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing_support::Journal;
using testing_support::MakeObject;
using ::testing::ElementsAre;

class Host : public MonoBehaviour {};

// Counts the destruction of a routine's frame.
struct FrameGuard {
    int* destroyed;
    // Runs when the routine returns or when its suspended frame is destroyed, so the counter
    // covers both finished and stopped routines.
    ~FrameGuard() { ++*destroyed; }
};

template <typename Wait>
IEnumerator AwaitThenMark(Wait wait, int* resumedFrame) {
    // The wait is a by-value parameter and so lives in the routine's frame; moving it also allows
    // waits that cannot be copied.
    co_await std::move(wait);
    *resumedFrame = Time::frameCount();
}

IEnumerator Frames(int n) {
    // Ends in frame n when started before frame 1; with n of 0 it would finish without suspending.
    for (int i = 0; i < n; ++i) co_yield nullptr;
}

IEnumerator CountFrames(int* count, int* destroyed) {
    FrameGuard guard{destroyed};
    while (true) {
        // Suspends before counting, so the count equals the number of frames that resumed it and
        // the start itself adds nothing.
        co_yield nullptr;
        ++*count;
    }
}

struct WaitCase {
    const char* name;
    float timeScale;
    // Given the host and the place where the resumed frame is to be written.
    std::function<IEnumerator(Host*, int*)> start;
    int expectedFrame;  // -1: still waiting after 20 frames
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    Time::timeScale(c.timeScale);
    Host* host = MakeObject("Host")->AddComponent<Host>();
    // The same -1 marks the cases that are expected to be still waiting.
    int resumed = -1;
    host->StartCoroutine(c.start(host, &resumed));
    // Stops stepping once the routine has resumed; the limit of 20 ends the cases that wait for
    // good.
    for (int frame = 1; frame <= 20 && resumed < 0; ++frame) Step();
    EXPECT_EQ(resumed, c.expectedFrame);
}

bool FrameReached(int n) { return Time::frameCount() >= n; }

// A frame is 0.02 s, so 0.1 scaled seconds end in frame 5, or in frame 10 at half speed, where a
// frame counts 0.01 s. At scale 0 scaled time stands still and no fixed steps run, while real time
// still gives frame 5.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", 1.0f, [](Host*, int* f) { return AwaitThenMark(NextFrame{}, f); }, 1},
        WaitCase{"ScaledSeconds", 1.0f, [](Host*, int* f) { return AwaitThenMark(WaitForSeconds(0.1f), f); }, 5},
        WaitCase{"ScaledSecondsHalfSpeed", 0.5f,
                 [](Host*, int* f) { return AwaitThenMark(WaitForSeconds(0.1f), f); }, 10},
        WaitCase{"ScaledSecondsStandStill", 0.0f,
                 [](Host*, int* f) { return AwaitThenMark(WaitForSeconds(0.1f), f); }, -1},
        WaitCase{"RealSecondsWhilePaused", 0.0f,
                 [](Host*, int* f) { return AwaitThenMark(WaitForSecondsRealtime(0.1f), f); }, 5},
        WaitCase{"EndOfFrame", 1.0f, [](Host*, int* f) { return AwaitThenMark(WaitForEndOfFrame{}, f); }, 1},
        WaitCase{"FixedStep", 1.0f, [](Host*, int* f) { return AwaitThenMark(WaitForFixedUpdate{}, f); }, 1},
        WaitCase{"FixedStepWhilePaused", 0.0f,
                 [](Host*, int* f) { return AwaitThenMark(WaitForFixedUpdate{}, f); }, -1},
        WaitCase{"Until", 1.0f, [](Host*, int* f) { return AwaitThenMark(WaitUntil([] { return FrameReached(3); }), f); },
                 3},
        WaitCase{"While", 1.0f,
                 [](Host*, int* f) { return AwaitThenMark(WaitWhile([] { return !FrameReached(4); }), f); }, 4},
        WaitCase{"NestedRoutine", 1.0f, [](Host*, int* f) { return AwaitThenMark(Frames(2), f); }, 2},
        WaitCase{"StartedRoutine", 1.0f,
                 [](Host* h, int* f) { return AwaitThenMark(h->StartCoroutine(Frames(3)), f); }, 3},
        WaitCase{"AsyncOperation", 1.0f, [](Host*, int* f) { return AwaitThenMark(UnloadUnusedAssets(), f); }, 2}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

class RoutineTest : public testing_support::EngineFixture {
protected:
    // The fixture base is constructed before member initializers run, so MakeObject can be used
    // here.
    Host* host = MakeObject("Host")->AddComponent<Host>();
    int count = 0;
    int destroyed = 0;
};

IEnumerator Phases() {
    Journal::Add("routine.start");
    co_yield nullptr;
    Journal::Add("routine.next");
    // Awaited in the frame pass of frame 2, whose fixed step is already over, so it resumes in
    // frame 3.
    co_await WaitForFixedUpdate{};
    Journal::Add("routine.fixed");
    // Yielded from the fixed step of frame 3, yet resumed in frame 4: the frame pass later in
    // frame 3 must not pick it up.
    co_yield nullptr;
    Journal::Add("routine.next after fixed");
    // Reached in the frame pass of frame 4, so the end of that same frame resumes it.
    co_await WaitForEndOfFrame{};
    Journal::Add("routine.eof");
    co_yield nullptr;
    Journal::Add("routine.next after eof");
}

IEnumerator CountFixedSteps(int* count) {
    while (true) {
        co_await WaitForFixedUpdate{};
        ++*count;
    }
}

class PhaseRecorder : public testing_support::Recorder {
public:
    int fixedSteps = 0;

protected:
    void Start() override {
        // One that waits for every fixed step goes first in the lists of the passes.
        StartCoroutine(CountFixedSteps(&fixedSteps));
        StartCoroutine(Phases());
    }
};

TEST_F(RoutineTest, RunsUpToItsFirstSuspensionAndResumesInItsPhaseOfTheFrame) {
    auto* recorder = MakeObject("R")->AddComponent<PhaseRecorder>();
    Step(5);
    // Start runs before the fixed step of frame 1, so that step is counted too.
    EXPECT_EQ(recorder->fixedSteps, 5);
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("R.Awake", "R.OnEnable", "routine.start", "R.FixedUpdate", "R.Update", "R.LateUpdate",
                            "R.FixedUpdate", "R.Update", "routine.next", "R.LateUpdate",  // frame 2
                            "R.FixedUpdate", "routine.fixed", "R.Update", "R.LateUpdate", // frame 3
                            "R.FixedUpdate", "R.Update", "routine.next after fixed", "R.LateUpdate", "routine.eof",
                            "R.FixedUpdate", "R.Update", "routine.next after eof", "R.LateUpdate"));
}

TEST_F(RoutineTest, FixedStepWaitsRunFiftyTimesASecondWhateverTheFrameRate) {
    host->StartCoroutine(CountFixedSteps(&count));
    Step(60, 1.0f / 60.0f);
    // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s; some frames
    // therefore run no fixed step.
    EXPECT_EQ(count, 50);
    Step(1, 0.1f);
    // One frame of 0.1 s runs five steps, and the routine must be resumed for each of them, not
    // once per frame.
    EXPECT_EQ(count, 55);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(RoutineTest, StopByHandleAndStopAllEndRoutinesAndFreeTheirFrames) {
    int other = 0;
    Coroutine first = host->StartCoroutine(CountFrames(&count, &destroyed));
    host->StartCoroutine(CountFrames(&other, &destroyed));
    Step(2);
    host->StopCoroutine(first);
    EXPECT_TRUE(first.isDone());
    // No frame was stepped since the stop, so the routine's frame was freed by StopCoroutine
    // itself.
    EXPECT_EQ(destroyed, 1);
    Step(2);
    EXPECT_EQ(count, 2);
    // Two frames before the stop and two after: the other routine did not miss a turn.
    EXPECT_EQ(other, 4);
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(other, 4);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGoodButDisablingTheBehaviourDoesNot) {
    host->StartCoroutine(CountFrames(&count, &destroyed));
    Step(2);
    host->enabled(false);
    Step(2);
    // Two frames enabled and two disabled; disabling the behaviour holds nothing back.
    EXPECT_EQ(count, 4);
    host->enabled(true);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(destroyed, 1);
    host->gameObject()->SetActive(true);
    Step(3);
    // Reactivation does not bring the routine back, because its frame was destroyed when the
    // object was deactivated.
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithTheLoggedError) {
    testing_support::LogCapture log;
    host->gameObject()->SetActive(false);
    Coroutine handle = host->StartCoroutine(CountFrames(&count, &destroyed));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains(LogType::Error, "Coroutine couldn't be started because the the game object is inactive!"));
    // The routine never ran: its frame went without ever creating the guard.
    EXPECT_EQ(destroyed, 0);
}

TEST_F(RoutineTest, ARoutineWhoseHostIsDestroyedEndsSilently) {
    testing_support::LogCapture log;
    host->StartCoroutine(CountFrames(&count, &destroyed));
    Step();
    Object::Destroy(host->gameObject());
    Step(3);
    // Resumed in the first frame only; the destroyed host ends it without an entry in the log.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.Entries().empty());
}

IEnumerator StopsItself(Host* host, int* count) {
    ++*count;
    // Called while the routine itself is running, so it goes on to its next suspension and ends
    // there; the second increment is never reached.
    host->StopAllCoroutines();
    co_yield nullptr;
    ++*count;
}

IEnumerator Throws(int* count) {
    co_yield nullptr;
    ++*count;
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndAnExceptionEndsOnlyThatRoutine) {
    testing_support::LogCapture log;
    int survivor = 0;
    // Its first run, including StopAllCoroutines, is over before the next two routines are
    // started, so they are not affected.
    host->StartCoroutine(StopsItself(host, &count));
    host->StartCoroutine(Throws(&count));
    host->StartCoroutine(CountFrames(&survivor, &destroyed));
    Step(3);
    // One from StopsItself before it suspended and one from Throws just before its exception.
    EXPECT_EQ(count, 2);
    // The exception is caught and logged during the pass, and the routine listed after it is still
    // resumed in each of the three frames.
    EXPECT_EQ(survivor, 3);
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine failed"));
}

// Notes its name and the frame at every resumption, after a frame or at its end.
IEnumerator Notes(std::string name, bool atEndOfFrame, int* destroyed) {
    FrameGuard guard{destroyed};
    while (true) {
        if (atEndOfFrame) co_await WaitForEndOfFrame{};
        else co_yield nullptr;
        Journal::Add(name + "@" + std::to_string(Time::frameCount()));
    }
}

// In its second frame, starts a routine and stops two that wait (one of them
// later in the same pass, one at the end of the frame).
IEnumerator StartsAndStops(Host* host, const std::vector<Coroutine>* victims, int* destroyed) {
    for (int frame = 1;; ++frame) {
        co_yield nullptr;
        Journal::Add("a@" + std::to_string(Time::frameCount()));
        // Continues the loop in all frames but the second, so the changes happen once, in the
        // middle of that frame's pass.
        if (frame != 2) continue;
        // Runs to its first suspension right here, inside the pass, and must not be resumed by
        // that same pass.
        host->StartCoroutine(Notes("x", false, destroyed));
        for (const Coroutine& victim : *victims) host->StopCoroutine(victim);
    }
}

TEST_F(RoutineTest, RoutinesStartedOrStoppedDuringAPassTakeEffectFromTheNextResumption) {
    std::vector<Coroutine> victims;
    // The victims are still unknown here. The routine gets a pointer and reads the list only in
    // frame 2, after it has been filled.
    host->StartCoroutine(StartsAndStops(host, &victims, &destroyed));
    host->StartCoroutine(Notes("b", false, &destroyed));
    victims.push_back(host->StartCoroutine(Notes("c", false, &destroyed)));
    victims.push_back(host->StartCoroutine(Notes("d", true, &destroyed)));
    Step(2);
    // c and d: one was due later in this pass, the other at the end of this frame, and neither
    // wrote an entry for frame 2.
    EXPECT_EQ(destroyed, 2);
    Step();
    // The started routine waits for its first frame and then follows the
    // ones that were waiting already.
    EXPECT_THAT(Journal::Entries(), ElementsAre("a@1", "b@1", "c@1", "d@1", "a@2", "b@2", "a@3", "b@3", "x@3"));
}

// Stops the routine that started it, in its first run, while that one runs too.
IEnumerator StopsItsStarter(Host* host, const Coroutine* starter) {
    // The starter is in the middle of its StartCoroutine call, so its frame cannot be freed here;
    // the stop takes effect when it next suspends.
    host->StopCoroutine(*starter);
    Journal::Add("stopper@" + std::to_string(Time::frameCount()));
    co_yield nullptr;
    Journal::Add("stopper@" + std::to_string(Time::frameCount()));
}

// Resumed by the frame pass; in its second frame starts a routine that stops it.
IEnumerator StartsItsStopper(Host* host, const Coroutine* self, int* destroyed) {
    FrameGuard guard{destroyed};
    co_yield nullptr;
    co_yield nullptr;
    host->StartCoroutine(StopsItsStarter(host, self));
    Journal::Add("starter goes on to its suspension");
    // The pending stop is honoured at this suspension, so the line after it never runs.
    co_yield nullptr;
    Journal::Add("starter resumed after its stop");
}

TEST_F(RoutineTest, ARoutineStartedByARunningOneCanStopItsStarterWhichEndsAtItsNextSuspension) {
    Coroutine starter;
    // Routines listed before it, so that the new one's entry moves the list.
    for (int i = 0; i < 3; ++i) host->StartCoroutine(Frames(10));
    // The routine receives the handle's address before the handle is assigned, which works because
    // it first reads it in frame 2.
    starter = host->StartCoroutine(StartsItsStopper(host, &starter, &destroyed));
    Step();
    EXPECT_EQ(destroyed, 0);
    Step();
    EXPECT_TRUE(starter.isDone());
    // The running routine was freed once, at its suspension, within the same frame as the stop.
    EXPECT_EQ(destroyed, 1);
    Step(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("stopper@2", "starter goes on to its suspension", "stopper@3"));
}

// Starts routines when its frame goes, as a routine's local may.
struct StartsOnEnd {
    Host* host;
    int* count;
    int* destroyed;
    // Runs while the engine is disposing of the routine, so new routines are added to the host in
    // the midst of a removal.
    ~StartsOnEnd() {
        for (int i = 0; i < 4; ++i) host->StartCoroutine(CountFrames(count, destroyed));
    }
};

// Waits on a predicate that, in frame 2, starts routines and stops its own,
// whose frame starts more as it goes.
IEnumerator StoppedByItsPredicate(Host* host, const Coroutine* self, int* count, int* destroyed) {
    FrameGuard guard{destroyed};
    // Declared after the guard and so destroyed before it: the new routines start before the frame
    // is counted as gone.
    StartsOnEnd onEnd{host, count, destroyed};
    // Captures the pointers by value. In frame 2 the predicate starts four routines and stops its
    // own while still being tested; its true result must then not resume the routine.
    co_await WaitUntil([=] {
        if (Time::frameCount() < 2) return false;
        for (int i = 0; i < 4; ++i) host->StartCoroutine(CountFrames(count, destroyed));
        host->StopCoroutine(*self);
        return true;
    });
    Journal::Add("resumed after its predicate stopped it");
}

TEST_F(RoutineTest, APredicateThatStopsItsOwnRoutineEndsItAtTheTest) {
    Coroutine self;
    self = host->StartCoroutine(StoppedByItsPredicate(host, &self, &count, &destroyed));
    int other = 0;
    host->StartCoroutine(CountFrames(&other, &destroyed));
    Step(2);
    EXPECT_TRUE(self.isDone());
    EXPECT_EQ(destroyed, 1);
    Step(2);
    // Four routines from the predicate and four from the destructor, all started in frame 2, are
    // resumed in frames 3 and 4: 8 * 2 = 16.
    EXPECT_EQ(count, 16);
    // This routine was listed before the additions and still got its turn in all four frames.
    EXPECT_EQ(other, 4);
    EXPECT_TRUE(Journal::Entries().empty());
}

// Keeps a local too large for any of the pooled frame sizes across frames.
IEnumerator FillsALargeLocal(int* sum) {
    std::array<int, 512> values{};
    for (int i = 0; i < 3; ++i) {
        // Writes 1, 2 and 3 to the indices 0, 200 and 400, each in a different resumption, so the
        // sum of 6 needs the whole array to survive the suspensions.
        values[static_cast<std::size_t>(i) * 200] = i + 1;
        co_yield nullptr;
    }
    for (int v : values) *sum += v;
}

TEST_F(RoutineTest, SmallAndLargeFramesKeepTheirLocalsAcrossFrames) {
    int small = 0;
    int large = 0;
    host->StartCoroutine(CountFrames(&small, &destroyed));
    host->StartCoroutine(FillsALargeLocal(&large));
    Step(4);
    EXPECT_EQ(small, 4);
    EXPECT_EQ(large, 6);
}

class Invoker : public MonoBehaviour {
public:
    std::vector<int> calls;
    Invoker() {
        // C++ cannot look a method up by its name at run time, so Invoke depends on the name being
        // registered with a callback.
        RegisterInvoke("Mark", [this] { calls.push_back(Time::frameCount()); });
    }
};

TEST_F(RoutineTest, InvokeAndInvokeRepeatingRunOnScaledTimeUntilCancelled) {
    testing_support::LogCapture log;
    auto* once = MakeObject("Once")->AddComponent<Invoker>();
    auto* repeating = MakeObject("Repeating")->AddComponent<Invoker>();
    auto* cancelled = MakeObject("Cancelled")->AddComponent<Invoker>();
    once->Invoke("Mark", 0.1f);
    // Due at 0.04 s, which is frame 2, and then every 0.06 s, or three frames: 2, 5 and 8.
    repeating->InvokeRepeating("Mark", 0.04f, 0.06f);
    cancelled->Invoke("Mark", 0.04f);
    EXPECT_TRUE(cancelled->IsInvoking("Mark"));
    cancelled->CancelInvoke("Mark");
    EXPECT_FALSE(cancelled->IsInvoking());
    Step(10);
    // The next repeat would fall in frame 11; with time standing still it stays pending, so
    // IsInvoking is still true below.
    Time::timeScale(0.0f);
    Step(10);
    EXPECT_THAT(once->calls, ElementsAre(5));
    EXPECT_THAT(repeating->calls, ElementsAre(2, 5, 8));
    EXPECT_TRUE(cancelled->calls.empty());
    EXPECT_TRUE(repeating->IsInvoking("Mark"));
    repeating->CancelInvoke();
    EXPECT_FALSE(repeating->IsInvoking());

    // A name that was not registered is reported at the call, with the full type name, not when
    // the delay ends.
    once->Invoke("Missing", 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Trying to Invoke method: engine.(anonymous namespace).Invoker.Missing"));
}

TEST_F(RoutineTest, DestroyingTheHostCancelsItsDelayedCalls) {
    auto* invoker = MakeObject("I")->AddComponent<Invoker>();
    invoker->InvokeRepeating("Mark", 0.02f, 0.02f);
    Step(2);
    // A copy, because the next line destroys the invoker and its list with it.
    const auto seen = invoker->calls;
    Object::DestroyImmediate(invoker->gameObject());
    // The registered callback captures the destroyed invoker, so none of the repeats due in these
    // frames may run.
    Step(3);
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
} // namespace engine
