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

    // The entry of a routine whose wait is about to change or that is about
    // to end; the pass resuming it looks at its entry again.
    RoutineEntry& EntryToChange(const RoutineRecord& r) {
        changed_ = true;
        return Entry(r);
    }

private:
    enum Pass : unsigned char { FramePass, FixedPass, EndOfFramePass, PassCount };
    // A stopped routine leaves an empty entry there until the next pass.
    using WaitList = std::vector<RoutineEntry>;

    RoutineEntry& Entry(const RoutineRecord& r) { return lists_[r.pass][r.slot]; }
    static Pass PassFor(WaitKind kind);
    static bool Ready(const RoutineEntry& e, const TimeState& t);
    template <Pass P>
    void RunPass();
    // Resumes the routine at the entry when it is due; false when the entry
    // is to be dropped (it ended, was stopped or moved to another pass).
    // The entry pointer follows the list when the list moves.
    template <Pass P>
    bool RunEntry(RoutineEntry*& e, int frame, const TimeState& clock);
    // After a resumption: ends the routine at the entry, or moves it to the
    // list of another pass. False when it stays where it is.
    bool Settle(Pass pass, std::size_t slot, int frame);
    void Append(Pass pass, const RoutineEntry& e, int frame);
    // Leaves the entry empty, for the next pass to drop.
    static void Clear(RoutineEntry& e);
    static void DetachHost(RoutineRecord* r);
    static void DestroyFrames(RoutineRecord* r);

    WaitList lists_[PassCount];
    // The routine that a pass is resuming, which a stop leaves to end once it
    // suspends. Routines that Start runs mark their entries instead.
    Pass resumingPass_ = PassCount;
    RoutineEntry* resuming_ = nullptr; // in the list of resumingPass_
    // Set when a routine's wait changed, a routine ended or an entry was
    // listed: after a resumption the pass reads the list again only then.
    bool changed_ = false;
};

} // namespace engine::internal
