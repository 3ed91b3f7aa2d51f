#pragma once
#include "engine/math/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// Sets the pixels [first, last) to one colour. A long stretch is written with the processor's
// string store where there is one: it can write whole cache lines without reading them first,
// and a row of a frame so takes about a third of the time of a loop of vector stores. The
// address sanitizer does not see inside it, so its builds take the loop.
inline void FillPixels(Color32* first, Color32* last, Color32 colour) {
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
    // Shorter stretches pay more for the string store's start than they win.
    constexpr std::ptrdiff_t kStringStore = 64;
    if (last - first >= kStringStore) {
        static_assert(sizeof(Color32) == sizeof(uint32_t));
        uint32_t value;
        std::memcpy(&value, &colour, sizeof value);
        std::size_t count = static_cast<std::size_t>(last - first);
        asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(value) : "memory");
        return;
    }
#endif
    std::fill(first, last, colour);
}

} // namespace engine
