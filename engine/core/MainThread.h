#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// The bridge from other threads and from polled back-ends to the main thread.
// The frame loop calls RunPending once per frame, right after the time update:
// it first runs every poller (e.g. the web transport), then every posted action
// in the order posted. Post is thread-safe; everything else is main-thread only.
class MainThread {
public:
    static void Post(std::function<void()> action);

    using PollerId = std::uint64_t;
    static PollerId AddPoller(std::function<void()> poller);
    static void RemovePoller(PollerId id);

    static void RunPending();
    // Drops posted actions and pollers (a fresh engine starts clean).
    static void Reset();
    static bool IsMainThread();
    // Declares the calling thread the main thread (the engine does it at construction).
    static void BindToCurrentThread();
};

} // namespace engine
