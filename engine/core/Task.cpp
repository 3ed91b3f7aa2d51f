/*
 * Drives coroutine tasks so that their code resumes on the main thread, whichever thread finishes
 * the task they wait for. A task state collects waiting frames and, when it finishes, passes them
 * to ResumeOnMainThread, which runs them at once or posts them. TaskRuntime keeps the live frames,
 * the timers and the worker threads, and ends them together in Shutdown. A frame's alive flag is
 * cleared before its coroutine is destroyed, so a late resume does not use a dangling handle.
 */
#include "engine/core/Task.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace internal {

namespace {

// Resumes a live frame; a hosted one whose host is gone is destroyed instead
// (its locals are released, none of its code runs) and its task cancelled.
void Resume(const std::shared_ptr<TaskFrame>& frame) {
    if (!frame->alive) return;
    if (frame->hostLife && !*frame->hostLife) {
        // The state is moved out first because destroying the coroutine must not take it along
        // before Cancel. Unregistering comes before the destroy so that Shutdown cannot destroy
        // the same handle again.
        std::shared_ptr<TaskStateBase> state = std::move(frame->hostedState);
        Tasks().Unregister(frame);
        frame->handle.destroy();
        state->Cancel();
        return;
    }
    frame->handle.resume();
}

} // namespace

void ResumeOnMainThread(std::shared_ptr<TaskFrame> frame) {
    if (MainThread::IsMainThread()) {
        Resume(frame);
        return;
    }
    MainThread::Post([frame = std::move(frame)] { Resume(frame); });
}

TaskStateBase::~TaskStateBase() {
    // An error that nobody observed is logged when the last owner lets go, so it does not vanish
    // silently.
    if (error_ && !observed_) Debug::LogException(error_);
}

bool TaskStateBase::IsCompleted() const {
    std::lock_guard lock(mutex_);
    return done_;
}

bool TaskStateBase::IsFaulted() const {
    std::lock_guard lock(mutex_);
    return done_ && error_;
}

bool TaskStateBase::IsCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void TaskStateBase::Cancel() {
    {
        std::lock_guard lock(mutex_);
        if (done_) return;
        cancelled_ = true;
    }
    // Finish takes the same mutex, so the lock above has to end first.
    Finish(nullptr);
}

// False means the task is already done and the frame was not stored, so the caller must carry on
// by itself. The test shares a lock with Finish, so no frame is added after the waiting list was
// taken.
bool TaskStateBase::AddContinuation(std::shared_ptr<TaskFrame> frame) {
    std::lock_guard lock(mutex_);
    if (done_) return false;
    continuations_.push_back(std::move(frame));
    return true;
}

void TaskStateBase::Finish(std::exception_ptr error) {
    std::vector<std::shared_ptr<TaskFrame>> waiting;
    {
        std::lock_guard lock(mutex_);
        if (done_) return;
        done_ = true;
        error_ = std::move(error);
        waiting.swap(continuations_);
    }
    // Frames resume outside the lock because on the main thread they run right here and may query
    // this state. The first Finish wins; later ones return above.
    for (auto& frame : waiting) ResumeOnMainThread(std::move(frame));
}

void TaskStateBase::Observe() {
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        observed_ = true;
        error = error_;
    }
    if (error) std::rethrow_exception(error);
}

struct TaskRuntime::Impl {
    struct Timer {
        double due;
        TaskCompletionSource<void> source;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<std::shared_ptr<TaskFrame>> frames;
    std::vector<Timer> timers;
    std::vector<Worker> workers;
};

TaskRuntime::TaskRuntime() : impl_(std::make_unique<Impl>()) {}

TaskRuntime::~TaskRuntime() { Shutdown(); }

std::shared_ptr<TaskFrame> TaskRuntime::Register(std::coroutine_handle<> h) {
    auto frame = std::make_shared<TaskFrame>();
    frame->handle = h;
    impl_->frames.push_back(frame);
    // List iterators survive other insertions and erasures, so Unregister can remove the frame
    // directly by its slot.
    frame->slot = std::prev(impl_->frames.end());
    return frame;
}

void TaskRuntime::Unregister(const std::shared_ptr<TaskFrame>& frame) {
    if (!frame->alive) return;
    frame->alive = false;
    impl_->frames.erase(frame->slot);
}

void TaskRuntime::AddTimer(double due, TaskCompletionSource<void> source) {
    impl_->timers.push_back({due, std::move(source)});
}

void TaskRuntime::RunDueTimers(double now) {
    std::vector<Impl::Timer> due;
    std::erase_if(impl_->timers, [&](Impl::Timer& t) {
        if (!DeadlineReached(now, t.due)) return false;
        due.push_back(std::move(t));
        return true;
    });
    // Due timers are moved out before any is completed, since a resumed coroutine may call Delay
    // and change the timer list.
    for (auto& t : due) t.source.SetResult();
}

void TaskRuntime::StartWorker(std::function<void()> work) {
    // Finished workers are joined when the next one starts; destroying a thread that is still
    // joinable would terminate the program.
    std::erase_if(impl_->workers, [](Impl::Worker& w) {
        if (!w.done->load()) return false;
        w.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    impl_->workers.push_back({std::thread([work = std::move(work), done] {
                                  work();
                                  done->store(true);
                              }),
                              done});
}

void TaskRuntime::Shutdown() {
    // Joining blocks until the running work has returned, so no worker is still busy when the
    // frames are destroyed.
    for (auto& w : impl_->workers) w.thread.join();
    impl_->workers.clear();
    impl_->timers.clear();
    auto frames = std::move(impl_->frames);
    impl_->frames.clear();
    for (auto& frame : frames) {
        // With the flag down first, an Unregister or resume reached from the coroutine's
        // destructors returns early.
        frame->alive = false;
        frame->handle.destroy();
    }
}

TaskRuntime& Tasks() { return Engine::Require().tasks(); }

} // namespace internal

Task<void> Delay(int milliseconds) {
    TaskCompletionSource<void> source;
    // Zero or a negative delay gives a task that is already complete. Otherwise the due time is in
    // seconds: Delay(250) at realtime 12.0 is due at 12.25, and dividing by 1000.0 keeps the
    // fraction.
    if (milliseconds <= 0) source.SetResult();
    else
        internal::Tasks().AddTimer(Engine::Require().time().realtime + milliseconds / 1000.0, source);
    return source.task();
}

} // namespace engine
