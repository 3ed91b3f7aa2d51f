#include "engine/render/PngFile.h"

#include <zlib.h>

#include <array>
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

} // namespace

std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int32_t width, int32_t height,
                                    PngCompression compression) {
    static_assert(sizeof(Color32) == 4);
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return {};
    const bool fast = compression == PngCompression::Fast;
    const std::vector<std::uint8_t> lines = Scanlines(pixels, width, height, fast);
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(lines.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &packedSize, lines.data(), static_cast<uLong>(lines.size()),
                  fast ? Z_BEST_SPEED : Z_NO_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace engine
