#pragma once
#include "engine/core/Coroutine.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace engine::internal {

// One started routine: its outermost coroutine frame, the innermost frame
// that is currently suspended, and what that frame waits for.
struct RoutineRecord {
    MonoBehaviour* host = nullptr;
    std::coroutine_handle<IEnumerator::promise_type> root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    bool running = false;
    bool finished = false;  // ran to its end (or failed)
    bool failed = false;    // an exception ended it
    bool stopped = false;   // stopped, or its host went away
    int suspendFrame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineRecord> awaited;
    std::shared_ptr<AsyncOperation> operation;
    std::size_t index = 0;  // position in the scheduler's list of records

    bool done() const { return finished || stopped; }
};

// Owns every started routine and resumes them in three passes of the frame:
// after Update (frame waits), after each fixed step, and at the end of frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine up to its first suspension.
    Coroutine Start(MonoBehaviour* host, IEnumerator routine);
    // Ends the routine; its frames are destroyed now, or right after it
    // suspends when it is running.
    void Stop(RoutineRecord* record);

    void ResumeFrameWaits() { RunPass(framePass_); }
    void ResumeFixedWaits() { RunPass(fixedPass_); }
    void ResumeEndOfFrameWaits() { RunPass(endOfFramePass_); }

    std::size_t liveCount() const { return records_.size(); }

private:
    void Resume(RoutineRecord* r);
    bool Ready(const RoutineRecord& r) const;
    void RunPass(std::vector<RoutineRecord*>& pass);
    static void DetachHost(RoutineRecord* r);
    static void DestroyFrames(RoutineRecord* r);
    // Forgets the record (it lives on while a Coroutine handle holds it).
    void Drop(RoutineRecord* r);

    std::vector<std::shared_ptr<RoutineRecord>> records_;
    std::vector<RoutineRecord*> framePass_;
    std::vector<RoutineRecord*> fixedPass_;
    std::vector<RoutineRecord*> endOfFramePass_;
    std::vector<RoutineRecord*> batch_;
};

} // namespace engine::internal
