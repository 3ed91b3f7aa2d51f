#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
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

// A started routine as its Coroutine handles and its host know it, with what
// the scheduler needs of it off the per-frame path. It outlives the routine's
// frames while a handle holds it.
struct RoutineRecord {
    // How it ended, as bits: it ran to its end (or failed), or it was stopped
    // (also when its host went away).
    enum End : unsigned char { Finished = 1, Stopped = 2 };
    unsigned char ended = 0;
    bool failed = false;    // an exception ended it
    unsigned char pass = 0; // where its entry is: the scheduler's pass and
    std::uint32_t slot = 0; // the position in that pass's wait list
    MonoBehaviour* host = nullptr;
    std::coroutine_handle<IEnumerator::promise_type> root; // empty once its frames are gone
    double until = 0.0;                                    // the deadline of a wait for seconds
    int since = 0;                                         // the frame in which a wait for seconds or a predicate began
    std::unique_ptr<WaitCondition> condition;
    // The record itself while its routine runs, so that it lives as long as
    // the frames whatever handles are dropped.
    std::shared_ptr<RoutineRecord> keepAlive;

    bool done() const { return ended != 0; }
};

// A routine in a wait list: what the scheduler reads and writes at every
// resumption, kept in the list itself so that a pass walks it in order and
// touches nothing else but the frame it resumes.
struct RoutineEntry {
    // The innermost frame: the outermost one, or the one it awaits in place.
    // Empty in an entry left by a stopped routine.
    std::coroutine_handle<IEnumerator::promise_type> leaf;
    // For a wait for the next frame, the frame in which it began; for any
    // other wait (and an empty entry) kOtherWait, so that a pass tests one
    // number for the common wait.
    int waitFrame = 0;
    WaitKind kind = WaitKind::NextFrame; // None once it ended or was stopped while running
    bool running = false;                // while Start runs it up to its first suspension
    unsigned char ended = 0;             // RoutineRecord::End bits, seen when it suspends

    static constexpr int kOtherWait = std::numeric_limits<int>::max();
};

// The entry of the routine that a frame belongs to.
RoutineEntry& EntryOf(const RoutineRecord& record);
// Sets the routine's wait to other than the next frame.
void WaitFor(RoutineRecord& record, WaitKind kind);
// The scaled (or, for Realtime, real) time at which a wait of this many seconds ends.
double WaitDeadline(WaitKind kind, double seconds);

// Suspends the routine for seconds, the end of the frame or a fixed step.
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
    Handle continuation;

    // Frames come from the routines' pool (see FramePool).
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);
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

    // The scheduler sets a routine's wait to the next frame before resuming
    // it, so that this, the common wait, costs nothing but the suspension.
    std::suspend_always yield_value(std::nullptr_t) noexcept { return {}; }
    std::suspend_always await_transform(NextFrame) noexcept { return {}; }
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
    WaitFor(*r, kind);
    if (kind == WaitKind::Seconds || kind == WaitKind::Realtime) r->until = WaitDeadline(kind, seconds);
}

} // namespace engine
