#include "engine/render/FixedDeflate.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// A code as its bits are written: the stream is read from each byte's lowest bit up, and a
// Huffman code's first bit is its top one, so the codes are stored reversed.
struct Code {
    uint32_t bits = 0;
    uint32_t count = 0;
};

uint32_t Reversed(uint32_t code, uint32_t count) {
    uint32_t out = 0;
    for (uint32_t i = 0; i < count; ++i) out |= ((code >> i) & 1) << (count - 1 - i);
    return out;
}

// The fixed codes of the bytes and the end of a block, and of a run of each length from 3 to 258
// with its extra bits and its distance of one (distance code 0, five zero bits) joined on.
struct FixedCodes {
    Code literal[257];
    Code run[259];

    FixedCodes() {
        // Symbols 0-143 have 8 bits from 0x30, 144-255 9 bits from 0x190, 256-279 7 bits from 0,
        // 280-287 8 bits from 0xC0.
        const auto symbol = [](uint32_t s) {
            if (s < 144) return Code{Reversed(0x30 + s, 8), 8};
            if (s < 256) return Code{Reversed(0x190 + s - 144, 9), 9};
            if (s < 280) return Code{Reversed(s - 256, 7), 7};
            return Code{Reversed(0xC0 + s - 280, 8), 8};
        };
        for (uint32_t s = 0; s <= 256; ++s) literal[s] = symbol(s);
        // Length symbols 257-284 each stand for 2^extra lengths from the one after the last's;
        // 285 is 258 alone.
        uint32_t length = 3;
        for (uint32_t s = 257; s < 285; ++s) {
            const uint32_t extra = s < 265 ? 0 : (s - 261) / 4;
            const Code c = symbol(s);
            for (uint32_t e = 0; e < (1u << extra); ++e, ++length)
                run[length] = Code{c.bits | e << c.count, c.count + extra + 5};
        }
        const Code c = symbol(285);
        run[258] = Code{c.bits, c.count + 5};
    }
};

// Bits written from each byte's lowest up, 32 at a time, into a buffer with room for them and
// 8 bytes more.
class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}

    void Put(Code code) {
        bits_ |= uint64_t{code.bits} << count_;
        count_ += code.count;
        if (count_ >= 32) {
            std::memcpy(out_, &bits_, 8);
            out_ += 4;
            bits_ >>= 32;
            count_ -= 32;
        }
    }

    // Ends on a byte boundary, the last byte's bits left over zero; returns the end.
    std::uint8_t* End() {
        std::memcpy(out_, &bits_, 8);
        return out_ + (count_ + 7) / 8;
    }

private:
    std::uint8_t* out_;
    uint64_t bits_ = 0;
    uint32_t count_ = 0;
};

// How many bytes from `from` on, at most `most`, equal `value`, compared eight at a time.
std::size_t RunLength(const std::uint8_t* from, std::size_t most, std::uint8_t value) {
    const uint64_t pattern = 0x0101010101010101u * value;
    std::size_t n = 0;
    for (; n + 8 <= most; n += 8) {
        uint64_t word;
        std::memcpy(&word, from + n, 8);
        // The lowest differing byte is the first in memory on a little-endian processor.
        if (const uint64_t differs = word ^ pattern) return n + static_cast<std::size_t>(std::countr_zero(differs)) / 8;
    }
    while (n < most && from[n] == value) ++n;
    return n;
}

} // namespace

std::uint8_t* PutFixedBlock(std::uint8_t* out, std::span<const std::uint8_t> bytes, bool last) {
    static_assert(std::endian::native == std::endian::little);
    static const FixedCodes codes;
    BitWriter bits(out);
    bits.Put(Code{last ? 3u : 2u, 3}); // the last-block bit, then the block's type: 1, fixed codes
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t value = bytes[i];
        bits.Put(codes.literal[value]);
        std::size_t run = RunLength(bytes.data() + i + 1, n - i - 1, value);
        i += 1 + run;
        for (; run >= 3; run -= std::min<std::size_t>(run, 258)) bits.Put(codes.run[std::min<std::size_t>(run, 258)]);
        // A run's last one or two bytes are shorter as literals than as the shortest match.
        for (; run > 0; --run) bits.Put(codes.literal[value]);
    }
    bits.Put(codes.literal[256]);
    if (last) return bits.End();
    bits.Put(Code{0, 3}); // not the last block; stored
    std::uint8_t* const end = bits.End();
    constexpr std::uint8_t kEmpty[] = {0, 0, 0xFF, 0xFF}; // its length, none, and that length's complement
    std::memcpy(end, kEmpty, 4);
    return end + 4;
}

} // namespace engine
