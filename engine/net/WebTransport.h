#pragma once
#include <chrono>
#include <cstddef>
#include <memory>

namespace engine {

class WebRequest;
class WebRequestAsyncOperation;

// Runs every sent web request on one libcurl multi handle, polled on the main
// thread by a MainThread poller: each frame it moves every transfer forward
// without waiting (no call blocks on the network) and completes the requests
// that finished, in that same frame. No request is retried.
class WebTransport {
public:
    // Called by WebRequest.
    static void Start(std::shared_ptr<WebRequestAsyncOperation> operation);
    static void Abort(WebRequest& request);

    static std::size_t InFlight();
    // Blocks until a transfer in flight can move on (its socket is ready, or
    // libcurl has a timer due), at most for limit; returns at once when none is
    // in flight. For loops that step frames as fast as possible: the next
    // frame then finds the answer instead of spinning or sleeping a fixed time.
    static void WaitForActivity(std::chrono::milliseconds limit);
    // For a fresh engine: every request in flight is aborted ("Request
    // aborted"); its completion listeners belong to the old engine, so they are
    // dropped, not called. All curl handles and the poller are released.
    static void Reset();

private:
    static void Poll();
    static void Complete(WebRequestAsyncOperation& operation);
};

} // namespace engine
