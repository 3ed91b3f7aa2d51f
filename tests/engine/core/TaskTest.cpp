/*
 * Drives coroutine tasks through engine frames and checks when they resume, on which thread, and
 * where their results and exceptions go. Each coroutine runs in the caller up to its first
 * unfinished await; after that it moves on only while frames are stepped, even if a worker thread
 * completed what it waits for. Several coroutines report through pointers to locals of the test,
 * which must therefore outlive the suspended task.
 */
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;

class TaskTest : public testing_support::EngineFixture {};

// Leaves a mark on each side of the wait, so a test can tell how far the task got without asking
// the task.
Task<int> DelayedValue(int ms, int value, std::vector<std::string>* trace) {
    trace->push_back("begin");
    co_await Delay(ms);
    trace->push_back(MainThread::IsMainThread() ? "resumed on main" : "resumed elsewhere");
    co_return value;
}

TEST_F(TaskTest, DelayCountsRealTimeAndTheTaskRunsEagerlyUpToItsFirstAwait) {
    Time::timeScale(0.0f);
    std::vector<std::string> trace;
    Task<int> task = DelayedValue(100, 7, &trace);
    EXPECT_THAT(trace, ElementsAre("begin"));
    // Four steps fall short of 100 ms and the fifth reaches it, which fits 20 ms a step: 80, then
    // 100. A scaled clock would stand still at timeScale 0.
    Step(4);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_THAT(trace, ElementsAre("begin", "resumed on main"));
}

Task<void> Chain(std::vector<std::string>* trace) {
    const int a = co_await DelayedValue(20, 1, trace);
    const int b = co_await DelayedValue(0, 2, trace);
    trace->push_back("sum " + std::to_string(a + b));
}

TEST_F(TaskTest, AStartedAndForgottenTaskRunsToTheEnd) {
    std::vector<std::string> trace;
    // The returned Task is dropped at once, yet the coroutine must go on: nothing but the trace
    // shows its end.
    Chain(&trace);
    Step(2);
    EXPECT_THAT(trace, ElementsAre("begin", "resumed on main", "begin", "resumed on main", "sum 3"));
}

Task<std::string> WorkerRoundTrip(std::thread::id* workerThread) {
    // The lambda runs on the worker and writes through the pointer there; the test reads the id
    // only after the task has completed.
    std::string result = co_await RunOnWorkerThread([workerThread] {
        *workerThread = std::this_thread::get_id();
        return std::string("computed");
    });
    co_return result + (MainThread::IsMainThread() ? " back on main" : " elsewhere");
}

TEST_F(TaskTest, WorkOnAWorkerThreadComesBackToTheMainThread) {
    std::thread::id worker;
    Task<std::string> task = WorkerRoundTrip(&worker);
    // The worker is a real thread: frames run until its result is back.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 1000000));
    EXPECT_EQ(task.Result(), "computed back on main");
    EXPECT_NE(worker, std::this_thread::get_id());
}

Task<int> AwaitSource(Task<int> source, bool* resumedOnMain) {
    const int v = co_await source;
    *resumedOnMain = MainThread::IsMainThread();
    co_return v * 2;
}

TEST_F(TaskTest, ATaskCompletedFromAWorkerThreadResumesItsAwaiterThroughTheMainThreadQueue) {
    TaskCompletionSource<int> source;
    bool resumedOnMain = false;
    Task<int> awaiter = AwaitSource(source.task(), &resumedOnMain);
    // The captured copy completes the same task the awaiter holds. join() makes sure SetResult has
    // returned, so the incomplete awaiter below proves that the worker didn't resume it directly.
    std::thread([source]() mutable { source.SetResult(21); }).join();
    EXPECT_FALSE(awaiter.IsCompleted());
    Step();
    ASSERT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(awaiter.Result(), 42);
    EXPECT_TRUE(resumedOnMain);
}

Task<void> Fails(int ms) {
    co_await Delay(ms);
    throw std::runtime_error("task failed");
}

Task<std::string> Catches() {
    try {
        co_await Fails(0);
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST_F(TaskTest, AFaultEndsOnlyItsTaskIsLoggedWhenNobodyAwaitsItAndRethrowsIntoAnAwaiter) {
    testing_support::LogCapture log;
    // Nobody awaits this one, so its exception goes to the log. The one inside Catches() is caught
    // by its awaiter and must not be logged, which keeps the count at 1.
    Fails(20);
    Task<std::string> handled = Catches();
    Step(2);
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "task failed"));
    EXPECT_EQ(handled.Result(), "caught task failed");
}

Task<float> AwaitSceneLoad() {
    auto op = SceneManager::LoadSceneAsync("Next");
    // Held in a local so that the progress can still be read after the await.
    co_await op;
    co_return op->progress();
}

TEST_F(TaskTest, ATaskAwaitsAnAsyncOperation) {
    SceneManager::RegisterScene("Next", nullptr);
    Task<float> task = AwaitSceneLoad();
    EXPECT_FALSE(task.IsCompleted());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(task.Result(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
}

// Counts destructions. As a local of a coroutine it lives in the coroutine's frame, so the count
// rises when a suspended frame is freed.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Task<void> WaitsForever(int* destroyed) {
    Guard guard{destroyed};
    co_await Delay(1000000);
}

// Plain TEST without the fixture, because the engine has to be destroyed in the middle of the
// test. The counter is declared outside the inner block, since the guard writes to it while the
// engine goes down.
TEST(TaskShutdownTest, DestroyingTheEngineFreesSuspendedTasks) {
    int destroyed = 0;
    {
        Engine engine;
        WaitsForever(&destroyed);
        engine.Tick(0.02f);
        // Still 0 after a frame: the dropped task is alive and waiting, so the 1 below comes from
        // the engine's destruction.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

} // namespace
} // namespace engine
