/*
 * Hands out a new bit per call, from bit 0 to bit 63; a 65th call aborts the program.
 */
#include "engine/core/ComponentKind.h"

#include <cstdio>
#include <cstdlib>

namespace engine::internal {

std::uint64_t NextKindBit() {
    static int next = 0;
    if (next == 64) {
        std::fprintf(stderr, "engine: more than 64 tagged component kinds\n");
        std::abort();
    }
    return std::uint64_t{1} << next++;
}

} // namespace engine::internal
