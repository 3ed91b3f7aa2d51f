#pragma once
#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename T = void>
class Task;
template <typename T = void>
class TaskCompletionSource;

namespace internal {

class TaskStateBase;

// A task coroutine frame that may be suspended; continuations resume it only
// while it is alive (the engine destroys suspended frames when it shuts down).
// A hosted frame (MonoBehaviour::StartTask) also needs its host alive: one
// whose host is gone is destroyed at its next resumption and its task
// completes as cancelled.
struct TaskFrame {
    std::coroutine_handle<> handle;
    bool alive = true;
    std::list<std::shared_ptr<TaskFrame>>::iterator slot;
    std::shared_ptr<const bool> hostLife;
    std::shared_ptr<TaskStateBase> hostedState;
};

// Resumes the frame on the main thread: at once when called there, else
// through MainThread::Post.
void ResumeOnMainThread(std::shared_ptr<TaskFrame> frame);

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // A fault that nobody awaited is logged when the task is dropped.
    ~TaskStateBase();

    bool IsCompleted() const;
    bool IsFaulted() const;
    bool IsCancelled() const;
    // Registers the awaiting frame; false when the task is already complete.
    bool AddContinuation(std::shared_ptr<TaskFrame> frame);
    // Thread-safe; the awaiting frames resume on the main thread.
    void Finish(std::exception_ptr error);
    // Completes the task without a value: its host is gone (main thread).
    void Cancel();
    // Rethrows the task's exception into the awaiter.
    void Observe();

    // The coroutine frame that completes this task, while it runs.
    std::weak_ptr<TaskFrame> frame;

protected:
    mutable std::mutex mutex_;

private:
    bool done_ = false;
    bool cancelled_ = false;
    bool observed_ = false;
    std::exception_ptr error_;
    std::vector<std::shared_ptr<TaskFrame>> continuations_;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    void SetValue(T v) {
        std::lock_guard lock(mutex_);
        value_.emplace(std::move(v));
    }
    // The value; T{} for a task cancelled before it had one.
    T Value() {
        std::lock_guard lock(mutex_);
        if (value_) return *value_;
        if constexpr (std::is_default_constructible_v<T>) return T{};
        else std::terminate();
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {};

// The engine's registry of task frames, its task timers and worker threads.
class TaskRuntime {
public:
    TaskRuntime();
    ~TaskRuntime();
    std::shared_ptr<TaskFrame> Register(std::coroutine_handle<> h);
    void Unregister(const std::shared_ptr<TaskFrame>& frame);
    void AddTimer(double due, TaskCompletionSource<void> source);
    void RunDueTimers(double now);
    void StartWorker(std::function<void()> work);
    // Joins the workers and destroys every frame still suspended.
    void Shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

TaskRuntime& Tasks();

template <typename T>
Task<T> HostTask(Task<T> task, std::shared_ptr<const bool> hostLife);

template <typename A>
struct IsEngineAwaitable : std::false_type {};
template <typename Op>
struct IsEngineAwaitable<std::shared_ptr<Op>> : std::is_base_of<AsyncOperation, Op> {};
template <typename U>
struct IsEngineAwaitable<Task<U>> : std::true_type {};

struct TaskPromiseBase {
    std::shared_ptr<TaskFrame> frame;
    std::exception_ptr error;

    // Registers the frame with the engine and runs on at once.
    struct InitialAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> h) noexcept {
            h.promise().frame = Tasks().Register(h);
            h.promise().state->frame = h.promise().frame;
            return false;
        }
        void await_resume() const noexcept {}
    };
    InitialAwaiter initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    // Awaiting an engine operation resumes when it completes.
    struct OperationAwaiter {
        std::shared_ptr<AsyncOperation> operation;
        bool await_ready() const { return operation->isDone(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) {
            std::shared_ptr<TaskFrame> frame = h.promise().frame;
            auto id = std::make_shared<ListenerId>();
            *id = operation->completed.Add([frame, id](AsyncOperation& op) {
                op.completed.Remove(*id);
                ResumeOnMainThread(frame);
            });
        }
        void await_resume() const noexcept {}
    };
};

template <typename T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const { return state->IsCompleted(); }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return state->AddContinuation(h.promise().frame);
    }
    T await_resume() {
        state->Observe();
        if constexpr (!std::is_void_v<T>) return state->Value();
    }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();

    // The frame frees itself when it ends; the state outlives it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().state;
            auto error = h.promise().error;
            Tasks().Unregister(h.promise().frame);
            h.destroy();
            state->Finish(error);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    template <typename U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {task.state_};
    }
    template <typename Op>
        requires std::is_base_of_v<AsyncOperation, Op>
    OperationAwaiter await_transform(std::shared_ptr<Op> operation) {
        return {std::move(operation)};
    }
    // Any other awaitable passes through unchanged.
    template <typename A>
        requires(!IsEngineAwaitable<std::remove_cvref_t<A>>::value)
    A&& await_transform(A&& awaitable) {
        return std::forward<A>(awaitable);
    }
};

template <typename T>
struct TaskValuePromise : TaskPromise<T> {
    void return_value(T value) { this->state->SetValue(std::move(value)); }
};

struct TaskVoidPromise : TaskPromise<void> {
    void return_void() {}
};

} // namespace internal

// An awaitable task. It starts at once and runs up to its first suspension;
// dropping the Task does not stop it (start and forget: for services that
// outlive any scene). A behaviour's own coroutine is started as the
// behaviour's task instead, `StartTask(Load())` (MonoBehaviour::StartTask):
// once the behaviour is destroyed, the task ends at its next resumption
// without running more of its code, and completes as cancelled. Awaiting a
// cancelled task resumes the awaiter with no value (T{}, nothing for void)
// and IsCancelled() true; no exception crosses to the awaiter.
// Continuations always resume on the main thread. An exception ends the
// task: awaiting it rethrows into the awaiter; a fault nobody awaited is
// logged with Debug::LogException.
//     Task<bool> Init() { co_await Delay(100); co_return true; }
template <typename T>
class Task {
public:
    using promise_type =
        std::conditional_t<std::is_void_v<T>, internal::TaskVoidPromise, internal::TaskValuePromise<T>>;

    Task() = default;
    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsFaulted() const { return state_ && state_->IsFaulted(); }
    // Whether the task ended because its host was destroyed.
    bool IsCancelled() const { return state_ && state_->IsCancelled(); }
    // The result of a completed task (rethrows its exception; T{} when cancelled).
    T Result() const { return internal::TaskAwaiter<T>{state_}.await_resume(); }

private:
    template <typename>
    friend struct internal::TaskPromise;
    template <typename>
    friend class TaskCompletionSource;
    template <typename U>
    friend Task<U> internal::HostTask(Task<U> task, std::shared_ptr<const bool> hostLife);
    explicit Task(std::shared_ptr<internal::TaskState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<internal::TaskState<T>> state_;
};

template <typename T>
Task<T> internal::TaskPromise<T>::get_return_object() {
    return Task<T>(state);
}

// Binds a running task to its host's life (see MonoBehaviour::StartTask); a
// task already complete is left as it is.
template <typename T>
Task<T> internal::HostTask(Task<T> task, std::shared_ptr<const bool> hostLife) {
    if (!task.state_) return task;
    if (std::shared_ptr<TaskFrame> frame = task.state_->frame.lock(); frame && frame->alive) {
        frame->hostLife = std::move(hostLife);
        frame->hostedState = task.state_;
    }
    return task;
}

// A task completed by hand, from any thread.
template <typename T>
class TaskCompletionSource {
public:
    Task<T> task() const { return Task<T>(state_); }
    template <typename... V>
    void SetResult(V&&... value) {
        if constexpr (!std::is_void_v<T>) state_->SetValue(std::forward<V>(value)...);
        state_->Finish(nullptr);
    }
    void SetException(std::exception_ptr error) { state_->Finish(std::move(error)); }

private:
    std::shared_ptr<internal::TaskState<T>> state_ = std::make_shared<internal::TaskState<T>>();
};

// Completes after the given milliseconds of the engine's real time (checked
// once a frame).
Task<void> Delay(int milliseconds);

// Runs work on a worker thread; the awaiting task resumes on the main thread
// with its result (or its exception).
template <typename F>
Task<std::invoke_result_t<F&>> RunOnWorkerThread(F work) {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    internal::Tasks().StartWorker([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                source.SetResult();
            } else {
                source.SetResult(work());
            }
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.task();
}

} // namespace engine
