#pragma once
#include <cstddef>

namespace engine::internal {

// Where routines' coroutine frames live: slots of a few sizes, carved from
// large blocks in order, each on a cache line of its own. The frames of
// routines started one after another lie next to each other, so that a pass
// over the routines walks memory in order, as it walks its wait list.
// Thread-safe; the blocks stay for the life of the process.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size);
};

} // namespace engine::internal
