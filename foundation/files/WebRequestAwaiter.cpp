/*
 * Connects a request's completion event to one stored continuation. The constructor subscribes
 * with the slot still empty, and OnCompleted fills it later, replacing an earlier one.
 */
#include "foundation/files/WebRequestAwaiter.h"

#include <utility>

namespace Quor {

EngineWebRequestAwaiter::EngineWebRequestAwaiter(std::shared_ptr<engine::WebRequestAsyncOperation> op)
    : asyncOp(std::move(op)), continuation(std::make_shared<std::function<void()>>()) {
    listener = asyncOp->completed.Add([slot = continuation](engine::AsyncOperation&) {
        if (*slot) (*slot)();
    });
}

EngineWebRequestAwaiter::~EngineWebRequestAwaiter() {
    // A moved-from awaiter no longer holds the operation, so only the awaiter that took it over
    // unsubscribes.
    if (asyncOp) asyncOp->completed.Remove(listener);
}

bool EngineWebRequestAwaiter::IsCompleted() const { return asyncOp->isDone(); }

void EngineWebRequestAwaiter::OnCompleted(std::function<void()> next) { *continuation = std::move(next); }

} // namespace Quor

namespace ExtensionMethods {

Quor::EngineWebRequestAwaiter GetAwaiter(std::shared_ptr<engine::WebRequestAsyncOperation> operation) {
    return Quor::EngineWebRequestAwaiter(std::move(operation));
}

} // namespace ExtensionMethods
