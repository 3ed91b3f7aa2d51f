#pragma once
#include <functional>
#include <string>

namespace engine {

// Work that runs once at the very end of the current frame, after deferred
// destruction and scene loads: asking for the same key again within the frame
// does not run it twice (a file saved several times in a frame is written
// once, with what it holds at the end). The engine also runs what is pending
// when it shuts down. Without an engine the work runs at once. Main thread only.
class FrameEnd {
public:
    static void Once(const std::string& key, std::function<void()> work);
    // Runs the pending work in the order it was first asked for; work asked
    // for meanwhile runs in the same call.
    static void RunPending();
};

} // namespace engine
