#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// An allocator that leaves what it makes default-initialised: a vector of bytes sized by it is
// not filled with zeros first, which for a picture of 8 MB costs longer than writing it.
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
    template <typename U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

// A PNG picture's bytes, each written once.
using PngBytes = std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>>;

// How hard a PNG picture of a frame is compressed: not at all (the pixels stored as they
// are, for runs that write many frames) or fast: each row less the one above it, packed with
// deflate's fixed codes, its matches runs of one byte.
enum class PngCompression { None, Fast };

// RGBA pixels, bottom row first, as a PNG picture (top row first, as pictures are
// stored); empty for a picture without pixels.
PngBytes EncodePng(std::span<const Color32> pixels, int32_t width, int32_t height, PngCompression compression);

} // namespace engine
