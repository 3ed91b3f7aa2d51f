#include "engine/core/internal/RoutineScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

IEnumerator& IEnumerator::operator=(IEnumerator&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

IEnumerator::~IEnumerator() {
    if (handle_) handle_.destroy();
}

bool Coroutine::isDone() const { return !record_ || record_->done(); }

std::coroutine_handle<> IEnumerator::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && !p.record->failed) return p.continuation;
    p.record->ended |= internal::RoutineRecord::Finished;
    return std::noop_coroutine();
}

void IEnumerator::promise_type::unhandled_exception() {
    Debug::LogException(std::current_exception());
    record->failed = true;
}

internal::ConditionAwaiter IEnumerator::promise_type::await_transform(const Coroutine& started) {
    return internal::ConditionAwaiter(started.record_);
}

namespace internal {

void ConditionAwaiter::await_suspend(std::coroutine_handle<IEnumerator::promise_type> h) {
    RoutineRecord* r = h.promise().record;
    r->leaf = h;
    r->kind = kind;
    r->condition = std::make_unique<WaitCondition>(std::move(condition));
}

std::coroutine_handle<> NestedAwaiter::await_suspend(std::coroutine_handle<IEnumerator::promise_type> h) {
    auto child = routine.handle_;
    child.promise().record = h.promise().record;
    child.promise().continuation = h;
    return child;
}

inline bool RoutineScheduler::Ready(const RoutineRecord& r, const TimeState& t) {
    const bool laterFrame = t.frameCount > r.suspendFrame;
    switch (r.kind) {
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::Seconds: return laterFrame && DeadlineReached(t.time, r.until);
    case WaitKind::Realtime: return laterFrame && DeadlineReached(t.realtime, r.until);
    case WaitKind::Until: return laterFrame && r.condition->predicate();
    case WaitKind::While: return laterFrame && !r.condition->predicate();
    case WaitKind::Routine: return !r.condition->routine || r.condition->routine->done();
    case WaitKind::AsyncOp: return !r.condition->operation || r.condition->operation->isDone();
    case WaitKind::EndOfFrame:
    case WaitKind::FixedUpdate:
    case WaitKind::None: return true;
    }
    return true;
}

[[gnu::always_inline]] inline void RoutineScheduler::Resume(RoutineRecord* r, int frame) {
    if (r->condition) r->condition.reset();
    ResumeWithoutCondition(r, frame);
}

[[gnu::always_inline]] inline void RoutineScheduler::ResumeWithoutCondition(RoutineRecord* r, int frame) {
    r->running = true;
    r->leaf.resume();
    r->running = false;
    r->suspendFrame = frame;
    if (r->done()) [[unlikely]] {
        DetachHost(r);
        DestroyFrames(r);
        Drop(r);
        return;
    }
    switch (r->kind) {
    case WaitKind::EndOfFrame: endOfFramePass_.push_back(r); break;
    case WaitKind::FixedUpdate: fixedPass_.push_back(r); break;
    default: framePass_.push_back(r); break;
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : records_) DestroyFrames(r.get());
}

Coroutine RoutineScheduler::Start(MonoBehaviour* host, IEnumerator routine) {
    auto h = routine.release();
    if (!h) return {};
    auto record = std::make_shared<RoutineRecord>();
    record->host = host;
    record->root = h;
    record->leaf = h;
    record->clock = &Engine::Require().time();
    h.promise().record = record.get();
    record->index = records_.size();
    records_.push_back(record);
    host->routines_.push_back(record.get());
    Resume(record.get(), record->clock->frameCount);
    return Coroutine(record);
}

void RoutineScheduler::Stop(RoutineRecord* r) {
    if (r->done()) return;
    r->ended |= RoutineRecord::Stopped;
    DetachHost(r);
    // A running routine is torn down once it suspends; a waiting one now,
    // while its record stays listed until its pass drops it.
    if (!r->running) DestroyFrames(r);
}

void RoutineScheduler::DetachHost(RoutineRecord* r) {
    if (!r->host) return;
    std::erase(r->host->routines_, r);
    r->host = nullptr;
}

void RoutineScheduler::DestroyFrames(RoutineRecord* r) {
    if (!r->root) return;
    auto root = std::exchange(r->root, {});
    r->leaf = {};
    r->condition.reset();
    root.destroy();
}

void RoutineScheduler::Drop(RoutineRecord* r) {
    const std::size_t i = r->index;
    if (i != records_.size() - 1) {
        records_[i] = std::move(records_.back());
        records_[i]->index = i;
    }
    records_.pop_back();
}

void RoutineScheduler::RunPass(std::vector<RoutineRecord*>& pass) {
    // Routines that suspend again during the pass join the fresh list.
    batch_.swap(pass);
    const TimeState& clock = Engine::Require().time();
    const int frame = clock.frameCount;
    for (RoutineRecord* r : batch_) {
        // The common case first: a routine waiting for the next frame.
        // (A routine waiting for the next frame holds no condition.)
        if (r->kind == WaitKind::NextFrame && r->suspendFrame < frame && !r->done()) [[likely]]
            ResumeWithoutCondition(r, frame);
        else if (r->done()) Drop(r);
        else if (!Ready(*r, clock)) pass.push_back(r);
        else Resume(r, frame);
    }
    batch_.clear();
}

} // namespace internal
} // namespace engine
