#pragma once
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace Quor {

// Makes a running web request awaitable from an engine task. Creating it
// subscribes to the operation's completion; the one kept continuation runs
// when the operation completes (a completion with none kept does nothing).
class EngineWebRequestAwaiter {
public:
    explicit EngineWebRequestAwaiter(std::shared_ptr<engine::WebRequestAsyncOperation> asyncOp);
    virtual ~EngineWebRequestAwaiter();
    EngineWebRequestAwaiter(EngineWebRequestAwaiter&& other) noexcept = default;

    bool IsCompleted() const;
    virtual void OnCompleted(std::function<void()> continuation);
    // Nothing: the caller reads the request itself.
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // The task's frame, which the engine resumes only while it is alive.
        OnCompleted([frame = handle.promise().frame] { engine::internal::ResumeOnMainThread(frame); });
    }
    void await_resume() const { GetResult(); }

private:
    std::shared_ptr<engine::WebRequestAsyncOperation> asyncOp;
    // Shared with the completion listener, which may outlive a moved-from awaiter.
    std::shared_ptr<std::function<void()>> continuation;
    engine::ListenerId listener = 0;
};

} // namespace Quor

namespace ExtensionMethods {

Quor::EngineWebRequestAwaiter GetAwaiter(std::shared_ptr<engine::WebRequestAsyncOperation> operation);

} // namespace ExtensionMethods
