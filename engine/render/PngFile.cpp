#include "engine/render/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// A chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// The rows top first, each after its filter byte: none when stored as they are, else
// "up" (each byte less the one above it), which leaves the runs of a drawn frame's
// flat areas as zeros that the fast level packs well.
std::vector<std::uint8_t> Scanlines(std::span<const Color32> pixels, int32_t width, int32_t height, bool up) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> lines((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int32_t line = 0; line < height; ++line) {
        std::uint8_t* out = lines.data() + (rowBytes + 1) * static_cast<std::size_t>(line);
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(pixels.data() + static_cast<std::size_t>(height - 1 - line) * width);
        out[0] = up && line > 0 ? 2 : 0;
        if (out[0] == 0) {
            std::memcpy(out + 1, row, rowBytes);
            continue;
        }
        const std::uint8_t* above = row + rowBytes; // the row drawn above is the next one in memory
        for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
    return lines;
}

// The scanlines as one IDAT chunk of a zlib stream in stored blocks (at most 65,535 bytes
// each, without compression), written in place: no copy of the stream on its way.
void PutStored(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> lines) {
    constexpr std::size_t kBlock = 65535;
    const std::size_t blocks = std::max<std::size_t>(1, (lines.size() + kBlock - 1) / kBlock);
    const std::size_t size = 2 + blocks * 5 + lines.size() + 4;
    const std::size_t start = out.size();
    out.resize(start + 8 + size + 4);
    std::uint8_t* at = out.data() + start;
    auto put32 = [](std::uint8_t* p, uint32_t v) {
        p[0] = static_cast<std::uint8_t>(v >> 24);
        p[1] = static_cast<std::uint8_t>(v >> 16);
        p[2] = static_cast<std::uint8_t>(v >> 8);
        p[3] = static_cast<std::uint8_t>(v);
    };
    put32(at, static_cast<uint32_t>(size));
    std::memcpy(at + 4, "IDAT", 4);
    std::uint8_t* data = at + 8;
    data[0] = 0x78; // deflate with a 32 KiB window
    data[1] = 0x01; // no preset dictionary, the fastest level; a multiple of 31 with the byte before
    std::uint8_t* p = data + 2;
    for (std::size_t done = 0, i = 0; i < blocks; ++i) {
        const std::size_t n = std::min(kBlock, lines.size() - done);
        p[0] = i + 1 == blocks ? 1 : 0;
        p[1] = static_cast<std::uint8_t>(n);
        p[2] = static_cast<std::uint8_t>(n >> 8);
        p[3] = static_cast<std::uint8_t>(~n);
        p[4] = static_cast<std::uint8_t>(~n >> 8);
        if (n) std::memcpy(p + 5, lines.data() + done, n);
        p += 5 + n;
        done += n;
    }
    put32(p, static_cast<uint32_t>(adler32(adler32(0, nullptr, 0), lines.data(), static_cast<uInt>(lines.size()))));
    put32(data + size, static_cast<uint32_t>(crc32(0, at + 4, static_cast<uInt>(size + 4))));
}

} // namespace

std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int32_t width, int32_t height,
                                    PngCompression compression) {
    static_assert(sizeof(Color32) == 4);
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return {};
    const bool fast = compression == PngCompression::Fast;
    const std::vector<std::uint8_t> lines = Scanlines(pixels, width, height, fast);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    if (fast) {
        std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(lines.size())));
        uLongf packedSize = static_cast<uLongf>(packed.size());
        if (compress2(packed.data(), &packedSize, lines.data(), static_cast<uLong>(lines.size()), Z_BEST_SPEED) != Z_OK)
            return {};
        packed.resize(packedSize);
        PutChunk(out, "IDAT", packed);
    } else {
        PutStored(out, lines);
    }
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace engine
