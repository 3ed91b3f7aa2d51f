#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// How hard a PNG picture of a frame is compressed: not at all (the pixels stored as they
// are, for runs that write many frames) or fast: each row less the one above it, packed with
// deflate's fixed codes, its matches runs of one byte.
enum class PngCompression { None, Fast };

// RGBA pixels, bottom row first, as a PNG picture (top row first, as pictures are
// stored); empty for a picture without pixels.
std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int32_t width, int32_t height,
                                    PngCompression compression);

} // namespace engine
