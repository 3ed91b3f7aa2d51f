#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class MonoBehaviour;
namespace internal {
struct RoutineRecord;
class RoutineScheduler;
struct NestedAwaiter;
} // namespace internal

// What a stepwise routine can wait for. `co_yield nullptr` and
// `co_await NextFrame{}` wait for the next frame.
struct NextFrame {};
// Seconds of scaled time (stands still while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
// Seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
// The end of the frame, after LateUpdate.
struct WaitForEndOfFrame {};
// Right after the next fixed step (none while the time scale is 0).
struct WaitForFixedUpdate {};
// Checked once a frame, after Update.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Coroutine;

// The return type of a stepwise routine:
//     IEnumerator Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
// A routine does nothing until a behaviour starts it (StartCoroutine) or
// another routine awaits it (`co_await Other();` runs Other in place and
// continues when it ends).
class IEnumerator {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    IEnumerator(IEnumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    IEnumerator& operator=(IEnumerator&& other) noexcept;
    IEnumerator(const IEnumerator&) = delete;
    ~IEnumerator();

private:
    friend class internal::RoutineScheduler;
    friend struct internal::NestedAwaiter;
    explicit IEnumerator(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// The handle StartCoroutine returns; empty when the routine could not start.
// Awaiting it from another routine waits until that routine ends.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return record_ != nullptr; }
    // True once the routine ended, was stopped or lost its host.
    bool isDone() const;

private:
    friend class MonoBehaviour;
    friend class internal::RoutineScheduler;
    friend struct IEnumerator::promise_type;
    explicit Coroutine(std::shared_ptr<internal::RoutineRecord> r) : record_(std::move(r)) {}
    std::shared_ptr<internal::RoutineRecord> record_;
};

namespace internal {

enum class WaitKind : unsigned char {
    None,
    NextFrame,
    Seconds,
    Realtime,
    Until,
    While,
    Routine,
    AsyncOp,
    EndOfFrame,
    FixedUpdate,
};

// What a routine waits for besides time: a predicate, another routine or an operation.
struct WaitCondition {
    std::function<bool()> predicate;
    std::shared_ptr<RoutineRecord> routine;
    std::shared_ptr<AsyncOperation> operation;
};

// One started routine: its outermost coroutine frame, the innermost frame
// that is currently suspended, and what that frame waits for. Kept small:
// the frame loop touches one per waiting routine and frame.
struct RoutineRecord {
    std::coroutine_handle<> leaf;
    const TimeState* clock = nullptr;
    WaitKind kind = WaitKind::None;
    bool running = false;
    // How it ended, as bits, so that the frame loop tests one byte: it ran to
    // its end (or failed), or it was stopped (also when its host went away).
    enum End : unsigned char { Finished = 1, Stopped = 2 };
    unsigned char ended = 0;
    bool failed = false;   // an exception ended it
    int suspendFrame = 0;  // the frame in which it last suspended
    double until = 0.0;
    MonoBehaviour* host = nullptr;
    std::coroutine_handle<IEnumerator::promise_type> root;
    std::unique_ptr<WaitCondition> condition;
    std::size_t index = 0;  // position in the scheduler's list of records

    bool done() const { return ended != 0; }
};

// Suspends the routine for a frame, seconds, the end of the frame or a fixed step.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<IEnumerator::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// Suspends the routine until a condition, another routine or an operation.
struct ConditionAwaiter {
    ConditionAwaiter(WaitKind k, std::function<bool()> p) : kind(k), condition{std::move(p), {}, {}} {}
    explicit ConditionAwaiter(std::shared_ptr<RoutineRecord> r)
        : kind(WaitKind::Routine), condition{{}, std::move(r), {}} {}
    explicit ConditionAwaiter(std::shared_ptr<AsyncOperation> op)
        : kind(WaitKind::AsyncOp), condition{{}, {}, std::move(op)} {}

    WaitKind kind;
    WaitCondition condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<IEnumerator::promise_type> h);
    void await_resume() const noexcept {}
};

// Runs a nested routine in place; the awaiting routine continues when it ends.
struct NestedAwaiter {
    IEnumerator routine;

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<IEnumerator::promise_type> h);
    void await_resume() const noexcept {}
};

} // namespace internal

struct IEnumerator::promise_type {
    internal::RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;

    IEnumerator get_return_object() { return IEnumerator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    internal::WaitAwaiter yield_value(std::nullptr_t) { return internal::WaitAwaiter{internal::WaitKind::NextFrame}; }
    internal::WaitAwaiter await_transform(NextFrame) { return internal::WaitAwaiter{internal::WaitKind::NextFrame}; }
    internal::WaitAwaiter await_transform(WaitForSeconds w) { return internal::WaitAwaiter{internal::WaitKind::Seconds, w.seconds}; }
    internal::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
        return internal::WaitAwaiter{internal::WaitKind::Realtime, w.seconds};
    }
    internal::WaitAwaiter await_transform(WaitForEndOfFrame) { return internal::WaitAwaiter{internal::WaitKind::EndOfFrame}; }
    internal::WaitAwaiter await_transform(WaitForFixedUpdate) { return internal::WaitAwaiter{internal::WaitKind::FixedUpdate}; }
    internal::ConditionAwaiter await_transform(WaitUntil w) {
        return {internal::WaitKind::Until, std::move(w.predicate)};
    }
    internal::ConditionAwaiter await_transform(WaitWhile w) {
        return {internal::WaitKind::While, std::move(w.predicate)};
    }
    internal::ConditionAwaiter await_transform(const Coroutine& started);
    template <typename Op>
        requires std::is_base_of_v<AsyncOperation, Op>
    internal::ConditionAwaiter await_transform(std::shared_ptr<Op> operation) {
        return internal::ConditionAwaiter(std::shared_ptr<AsyncOperation>(std::move(operation)));
    }
    internal::NestedAwaiter await_transform(IEnumerator nested) { return {std::move(nested)}; }
};

inline void internal::WaitAwaiter::await_suspend(std::coroutine_handle<IEnumerator::promise_type> h) noexcept {
    RoutineRecord* r = h.promise().record;
    r->leaf = h;
    r->kind = kind;
    if (kind == WaitKind::Seconds) r->until = (r->clock->inFixedStep ? r->clock->fixedTime : r->clock->time) + seconds;
    else if (kind == WaitKind::Realtime) r->until = r->clock->realtime + seconds;
}

} // namespace engine
