#pragma once
#include "engine/math/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Sets the pixels [first, last) to one colour. A long stretch is written with the processor's
// string store where there is one, which a frame's rows take in about three quarters of the
// time of a loop of vector stores; a shorter one, where the string store's start costs more
// than it wins, with four pixels a store. The address sanitizer does not see inside the
// string store, so its builds take the vector stores throughout.
inline void FillPixels(Color32* first, Color32* last, Color32 colour) {
    static_assert(sizeof(Color32) == sizeof(uint32_t));
    uint32_t value;
    std::memcpy(&value, &colour, sizeof value);
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
    constexpr std::ptrdiff_t kStringStore = 512;
    if (last - first >= kStringStore) {
        std::size_t count = static_cast<std::size_t>(last - first);
        asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(value) : "memory");
        return;
    }
#endif
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; last - first >= 4; first += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(first), four);
#endif
    std::fill(first, last, colour);
}

} // namespace engine
