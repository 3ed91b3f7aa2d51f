#pragma once
#include <functional>
#include <utility>

// The null-safe way of calling a callback: an empty one is skipped. Nothing
// is caught; an error raised inside the callback reaches the caller.
namespace QuorSafetyAction {

template <typename R, typename... Params, typename... Args>
void SafeInvoke(const std::function<R(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

} // namespace QuorSafetyAction
