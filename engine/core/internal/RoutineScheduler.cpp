#include "engine/core/internal/RoutineScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/internal/FramePool.h"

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

void* IEnumerator::promise_type::operator new(std::size_t size) { return internal::FramePool::Allocate(size); }

void IEnumerator::promise_type::operator delete(void* frame, std::size_t size) {
    internal::FramePool::Release(frame, size);
}

bool Coroutine::isDone() const { return !record_ || record_->done(); }

std::coroutine_handle<> IEnumerator::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    internal::RoutineEntry& e = internal::EntryOf(*p.record);
    if (p.continuation && !p.record->failed) {
        e.leaf = p.continuation;
        return p.continuation;
    }
    e.ended |= internal::RoutineRecord::Finished;
    e.kind = internal::WaitKind::None;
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

namespace {

RoutineRecord* RecordOf(const RoutineEntry& e) { return e.leaf.promise().record; }

} // namespace

RoutineEntry& EntryOf(const RoutineRecord& record) { return Engine::Require().routines().EntryToChange(record); }

void WaitFor(RoutineRecord& record, WaitKind kind) {
    RoutineEntry& e = EntryOf(record);
    e.kind = kind;
    e.waitFrame = RoutineEntry::kOtherWait;
    record.since = Engine::Require().time().frameCount;
}

double WaitDeadline(WaitKind kind, double seconds) {
    const TimeState& t = Engine::Require().time();
    if (kind == WaitKind::Realtime) return t.realtime + seconds;
    return (t.inFixedStep ? t.fixedTime : t.time) + seconds;
}

void ConditionAwaiter::await_suspend(std::coroutine_handle<IEnumerator::promise_type> h) {
    RoutineRecord* r = h.promise().record;
    WaitFor(*r, kind);
    r->condition = std::make_unique<WaitCondition>(std::move(condition));
}

std::coroutine_handle<> NestedAwaiter::await_suspend(std::coroutine_handle<IEnumerator::promise_type> h) {
    auto child = routine.handle_;
    child.promise().record = h.promise().record;
    child.promise().continuation = h;
    EntryOf(*h.promise().record).leaf = child;
    return child;
}

inline bool RoutineScheduler::Ready(const RoutineEntry& e, const TimeState& t) {
    const RoutineRecord& r = *RecordOf(e);
    const bool laterFrame = t.frameCount > r.since;
    switch (e.kind) {
    case WaitKind::NextFrame: return t.frameCount > e.waitFrame;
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

RoutineScheduler::~RoutineScheduler() {
    for (WaitList& list : lists_)
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].leaf) Stop(RecordOf(list[i]));
}

inline RoutineScheduler::Pass RoutineScheduler::PassFor(WaitKind kind) {
    switch (kind) {
    case WaitKind::EndOfFrame: return EndOfFramePass;
    case WaitKind::FixedUpdate: return FixedPass;
    default: return FramePass;
    }
}

Coroutine RoutineScheduler::Start(MonoBehaviour* host, IEnumerator routine) {
    auto h = routine.release();
    if (!h) return {};
    auto record = std::make_shared<RoutineRecord>();
    record->host = host;
    record->root = h;
    record->keepAlive = record;
    h.promise().record = record.get();
    host->routines_.push_back(record.get());
    // It runs from an entry in the frame pass's list, where a pass that is
    // under way does not reach it.
    const int frame = Engine::Require().time().frameCount;
    Append(FramePass, RoutineEntry{h}, frame);
    const std::size_t slot = record->slot;
    lists_[FramePass][slot].running = true;
    h.resume();
    lists_[FramePass][slot].running = false;
    if (Settle(FramePass, slot, frame)) Clear(lists_[FramePass][slot]);
    return Coroutine(std::move(record));
}

void RoutineScheduler::Append(Pass pass, const RoutineEntry& e, int frame) {
    WaitList& list = lists_[pass];
    RoutineRecord* r = RecordOf(e);
    r->pass = pass;
    r->slot = static_cast<std::uint32_t>(list.size());
    // The list may move: the entry being resumed is found again at its slot.
    const bool resumingHere = pass == resumingPass_ && resuming_;
    const std::size_t resumingSlot = resumingHere ? static_cast<std::size_t>(resuming_ - list.data()) : 0;
    list.push_back(e);
    if (resumingHere) resuming_ = list.data() + resumingSlot;
    changed_ = true;
    if (e.kind == WaitKind::NextFrame) list.back().waitFrame = frame;
}

bool RoutineScheduler::Settle(Pass pass, std::size_t slot, int frame) {
    RoutineEntry& e = lists_[pass][slot];
    if (e.ended) {
        RoutineRecord* r = RecordOf(e);
        r->ended |= e.ended;
        Clear(e);
        DetachHost(r);
        DestroyFrames(r);
        return true;
    }
    const Pass next = PassFor(e.kind);
    if (next == pass) return false;
    Append(next, RoutineEntry(e), frame);
    return true;
}

void RoutineScheduler::Stop(RoutineRecord* r) {
    DetachHost(r);
    if (r->done()) return;
    r->ended |= RoutineRecord::Stopped;
    RoutineEntry& e = Entry(*r);
    e.ended |= RoutineRecord::Stopped;
    // A running routine is torn down once it suspends; a waiting one now.
    if (e.running || &e == resuming_) {
        e.kind = WaitKind::None;
        changed_ = true;
        return;
    }
    Clear(e);
    DestroyFrames(r);
}

void RoutineScheduler::DetachHost(RoutineRecord* r) {
    if (!r->host) return;
    std::erase(r->host->routines_, r);
    r->host = nullptr;
}

void RoutineScheduler::DestroyFrames(RoutineRecord* r) {
    // The record may go with the reference it holds to itself.
    const auto keepAlive = std::move(r->keepAlive);
    r->condition.reset();
    std::exchange(r->root, {}).destroy();
}

void RoutineScheduler::ResumeFrameWaits() { RunPass<FramePass>(); }
void RoutineScheduler::ResumeFixedWaits() { RunPass<FixedPass>(); }
void RoutineScheduler::ResumeEndOfFrameWaits() { RunPass<EndOfFramePass>(); }

void RoutineScheduler::Clear(RoutineEntry& e) {
    e.leaf = {};
    e.waitFrame = RoutineEntry::kOtherWait;
}

template <RoutineScheduler::Pass P>
inline bool RoutineScheduler::RunEntry(RoutineEntry*& e, int frame, const TimeState& clock) {
    // What the routines in this pass's list wait for, mostly.
    constexpr WaitKind kUsual = P == FramePass   ? WaitKind::NextFrame
                                : P == FixedPass ? WaitKind::FixedUpdate
                                                 : WaitKind::EndOfFrame;
    WaitList& list = lists_[P];
    // Ends the routine or moves it to another pass's list; an ended routine's
    // frames may start routines as they go, which moves this list.
    const auto settle = [this, &e, &list, frame] {
        const auto slot = static_cast<std::size_t>(e - list.data());
        const bool moved = Settle(P, slot, frame);
        e = list.data() + slot;
        return !moved;
    };
    // The common case first: a routine waiting for the next frame since an
    // earlier one holds no condition, and its wait is set for its next
    // suspension already (a wait for the next frame leaves it as it is).
    auto leaf = e->leaf;
    if (e->waitFrame >= frame) [[unlikely]] {
        if (!leaf) return false; // stopped while it waited
        // Its predicate counts as the routine running: one that stops it
        // leaves it to end here, after the test.
        resuming_ = e;
        const bool ready = Ready(*e, clock);
        e = resuming_; // a predicate may start routines, which moves the list
        if (e->ended) [[unlikely]]
            return settle();
        if (!ready) return true;
        // It resumes waiting for the next frame, as after `co_yield nullptr`;
        // the pass looks at it again, since outside the frame pass that
        // moves it to the frame pass's list.
        RecordOf(*e)->condition.reset();
        e->kind = WaitKind::NextFrame;
        e->waitFrame = frame;
        leaf = e->leaf;
        changed_ = true;
    }
    resuming_ = e;
    leaf.resume();
    // One that waits for this pass again, and changed nothing else, stays in
    // place. The frame of a wait for the next frame stays older than this
    // one, which is all that later passes test.
    if (!changed_) [[likely]]
        return true;
    changed_ = false;
    e = resuming_;
    return e->kind == kUsual || settle();
}

template <RoutineScheduler::Pass P>
void RoutineScheduler::RunPass() {
    WaitList& list = lists_[P];
    const TimeState& clock = Engine::Require().time();
    const int frame = clock.frameCount;
    const std::size_t waiting = list.size();
    resumingPass_ = P;
    // While no entry has been dropped, every one stays where it is.
    RoutineEntry* e = list.data();
    std::size_t i = 0;
    for (; i < waiting && RunEntry<P>(e, frame, clock); ++i) ++e;
    // From the first dropped one on, the entries that stay move down over it.
    std::size_t kept = i;
    const auto keep = [&list, &kept](std::size_t at) {
        if (at != kept) {
            list[kept] = list[at];
            RecordOf(list[kept])->slot = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    };
    if (i < waiting)
        for (++i, ++e; i < waiting; ++i, ++e)
            if (RunEntry<P>(e, frame, clock)) keep(i);
    resumingPass_ = PassCount;
    resuming_ = nullptr;
    // Routines listed during the pass follow the ones that stayed.
    for (i = waiting; i < list.size(); ++i)
        if (list[i].leaf) keep(i);
    list.resize(kept);
}

} // namespace internal
} // namespace engine
