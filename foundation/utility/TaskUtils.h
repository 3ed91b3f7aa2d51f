#pragma once
#include "engine/core/Task.h"

#include <functional>

namespace TaskUtils {

// Completes once predicate holds: tested at once, then again after every
// `sleep` milliseconds of the engine's timer. No time-out; an error raised by
// the predicate fails the task.
engine::Task<void> WaitUntil(std::function<bool()> predicate, int sleep);

} // namespace TaskUtils
