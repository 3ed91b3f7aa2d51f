#pragma once
#include "engine/core/Coroutine.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace engine::internal {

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


private:
    // Runs the routine to its next suspension, then lists it for what it waits for.
    void Resume(RoutineRecord* r, int frame);
    void ResumeWithoutCondition(RoutineRecord* r, int frame);
    static bool Ready(const RoutineRecord& r, const TimeState& t);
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
