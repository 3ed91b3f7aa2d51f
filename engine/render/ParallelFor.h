#pragma once
#include "engine/core/FunctionRef.h"

#include <cstddef>

namespace engine {

// Calls work(i) once for every i below count, spread over a few threads kept for the process
// (one fewer than the processor's cores) and the calling thread, and returns once every call has
// returned. Which thread makes a call is left to chance, so a call's result may depend only on i.
// One job runs at a time: a second thread asking meanwhile waits for the first job to end (so work
// must not ask for one of its own).
void ParallelFor(std::size_t count, FunctionRef<void(std::size_t)> work);

} // namespace engine
