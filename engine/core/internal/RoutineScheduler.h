#pragma once
#include "engine/core/Coroutine.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace engine::internal {

// Resumes every started routine in three passes of the frame: after Update
// (frame waits), after each fixed step, and at the end of frame. Each routine
// has an entry in the wait list of one pass (from its start on, while it runs
// too); a pass resumes the routines that are due and keeps the ones that wait
// for it again in place.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine up to its first suspension.
    Coroutine Start(MonoBehaviour* host, IEnumerator routine);
    // Ends the routine; its frames are destroyed now, or right after it
    // suspends when it is running.
    void Stop(RoutineRecord* record);

    void ResumeFrameWaits();
    void ResumeFixedWaits();
    void ResumeEndOfFrameWaits();

    RoutineEntry& Entry(const RoutineRecord& r) { return lists_[r.pass][r.slot]; }

private:
    enum Pass : unsigned char { FramePass, FixedPass, EndOfFramePass, PassCount };
    // A stopped routine leaves an empty entry there until the next pass.
    using WaitList = std::vector<RoutineEntry>;

    static Pass PassFor(WaitKind kind);
    static bool Ready(const RoutineEntry& e, const TimeState& t);
    template <Pass P>
    void RunPass();
    // After a resumption: ends the routine at the entry, or moves it to the
    // list of another pass. False when it stays where it is.
    bool Settle(Pass pass, std::size_t slot, int frame);
    void Append(Pass pass, const RoutineEntry& e, int frame);
    // Leaves the entry empty, for the next pass to drop.
    static void Clear(RoutineEntry& e);
    static void DetachHost(RoutineRecord* r);
    static void DestroyFrames(RoutineRecord* r);

    WaitList lists_[PassCount];
};

} // namespace engine::internal
