#pragma once
#include "engine/render/Rasterizer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

// One draw of a frame as a recording pass notes it: the pixels it may change and a key of
// everything it draws them from (its vertices, picture, colours and clip); also a
// rectangle of those pixels that it paints over whole with opaque colours (empty when it
// does not know one) and the number of the draw (FrameBuffer::NextDraw).
struct DrawnPart {
    ClipArea area;
    uint64_t key = 0;
    ClipArea cover{0, 0, 0, 0};
    uint32_t draw = 0;
};

// A part's key: the bytes added, eight at a time, each word mixed in by a multiply and a
// shift (a draw's vertices make most of them, so the hash must not cost a step a byte). Written
// in the header, so that a key of values of known sizes (most keys) is made without a call or a loop.
class PartKey {
public:
    PartKey& Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            Mix(word);
        }
        // The last bytes in a word of their own, with their count, so that a shorter tail differs.
        uint64_t tail = 0;
        if (size > i) std::memcpy(&tail, bytes + i, size - i);
        Mix(tail ^ (uint64_t{size - i} << 56));
        return *this;
    }
    template <typename T>
    PartKey& Of(const T& value) {
        return Add(&value, sizeof value);
    }
    uint64_t value() const { return hash_; }

private:
    void Mix(uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    }

    uint64_t hash_ = 14695981039346656037ull;
};

// The areas of `whole` to draw again when a frame's parts go from `before` to `now`: where
// the parts that are new, changed or gone were and are, overlapping areas joined into one.
// The whole frame when parts that stay change their order, or when there would be more
// areas than are worth drawing one by one; none when every part stays as it was.
std::vector<ClipArea> ChangedAreas(std::span<const DrawnPart> before, std::span<const DrawnPart> now,
                                   const ClipArea& whole);

// How many of the first parts of `now` are those of `before`, one for one: the draws below
// everything that changed.
std::size_t SameLeadingParts(std::span<const DrawnPart> before, std::span<const DrawnPart> now);

} // namespace engine
