#include "engine/render/PngFile.h"

// The chunks' CRC and the zlib stream's Adler-32 are summed by libdeflate, with the processor's
// carry-less multiply and vector adds: zlib's own sums take longer than the copy of the pixels.
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <thread>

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
    PutBigEndian(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

void Put32(std::uint8_t* p, uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// The rows, top first and unfiltered, as one IDAT chunk of a zlib stream in stored blocks
// (no compression), written in place straight from the pixels: each row its own blocks of
// at most 65,535 bytes, its checksums summed while its bytes are still in the cache.
void PutStored(std::vector<std::uint8_t>& out, std::span<const Color32> pixels, int32_t width, int32_t height) {
    constexpr std::size_t kBlock = 65535;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t line = rowBytes + 1;
    const std::size_t blocksPerRow = (line + kBlock - 1) / kBlock;
    const std::size_t rows = static_cast<std::size_t>(height);
    const std::size_t size = 2 + rows * (blocksPerRow * 5 + line) + 4;
    const std::size_t start = out.size();
    out.resize(start + 8 + size + 4);
    std::uint8_t* at = out.data() + start;
    Put32(at, static_cast<uint32_t>(size));
    std::memcpy(at + 4, "IDAT", 4);
    std::uint8_t* data = at + 8;
    data[0] = 0x78; // deflate with a 32 KiB window
    data[1] = 0x01; // no preset dictionary, the fastest level; a multiple of 31 with the byte before
    uint32_t crc = libdeflate_crc32(0, at + 4, 6);
    uint32_t adler = 1;
    std::uint8_t* p = data + 2;
    for (std::size_t r = 0; r < rows; ++r) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(pixels.data() + (rows - 1 - r) * width);
        std::uint8_t* rowStart = p;
        // The line is its filter byte (0: none) and then the row's bytes.
        for (std::size_t done = 0; done < line;) {
            const std::size_t n = std::min(kBlock, line - done);
            p[0] = r + 1 == rows && done + n == line ? 1 : 0;
            p[1] = static_cast<std::uint8_t>(n);
            p[2] = static_cast<std::uint8_t>(n >> 8);
            p[3] = static_cast<std::uint8_t>(~n);
            p[4] = static_cast<std::uint8_t>(~n >> 8);
            p += 5;
            std::uint8_t* payload = p;
            if (done == 0) {
                *p++ = 0;
                std::memcpy(p, row, n - 1);
                p += n - 1;
            } else {
                std::memcpy(p, row + done - 1, n);
                p += n;
            }
            adler = libdeflate_adler32(adler, payload, n);
            done += n;
        }
        crc = libdeflate_crc32(crc, rowStart, static_cast<std::size_t>(p - rowStart));
    }
    Put32(p, adler);
    Put32(p + 4, libdeflate_crc32(crc, p, 4));
}

// The rows, top first, as one IDAT chunk of a zlib stream at the fastest level, each row
// but the first filtered "up" (each byte less the one above it), which leaves the runs of a
// drawn frame's flat areas as zeros; the matches are runs of one byte only (Z_RLE), which
// packs those zeros as well as a full search at a fraction of its time.
//
// The stream is packed in bands of kBandRows rows at once, one thread a band, each band a
// deflate stream of its own ended on a byte boundary (a sync flush) and the last one finished,
// so that laid end to end they are one stream; the Adler-32 of the whole is combined from the
// bands'. A band's matches don't reach into the band before it, which costs a run at each
// band's top. The bands depend only on the picture's height, so a picture packs to the same
// bytes on any machine.
constexpr std::size_t kBandRows = 64;

struct Band {
    std::vector<std::uint8_t> packed;
    uint32_t adler = 1;
    std::size_t lineBytes = 0; // the filtered lines' bytes, for combining the Adler-32
    bool ok = false;
};

void PackBand(Band& band, std::span<const Color32> pixels, std::size_t width, std::size_t rows, std::size_t first,
              std::size_t last) {
    const std::size_t rowBytes = width * 4;
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
    band.lineBytes = (rowBytes + 1) * (last - first);
    // A sync flush adds an empty stored block of 5 bytes beside the bound.
    band.packed.resize(deflateBound(&z, static_cast<uLong>(band.lineBytes)) + 16);
    z.next_out = band.packed.data();
    z.avail_out = static_cast<uInt>(band.packed.size());
    std::vector<std::uint8_t> line(rowBytes + 1);
    const bool finishes = last == rows;
    bool ok = true;
    for (std::size_t r = first; r < last && ok; ++r) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(pixels.data() + (rows - 1 - r) * width);
        line[0] = r > 0 ? 2 : 0;
        if (r == 0) {
            std::memcpy(line.data() + 1, row, rowBytes);
        } else {
            const std::uint8_t* above = row + rowBytes; // the row drawn above is the next one in memory
            for (std::size_t i = 0; i < rowBytes; ++i) line[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
        }
        band.adler = libdeflate_adler32(band.adler, line.data(), line.size());
        z.next_in = line.data();
        z.avail_in = static_cast<uInt>(line.size());
        const bool end = r + 1 == last;
        const int status = deflate(&z, !end ? Z_NO_FLUSH : finishes ? Z_FINISH : Z_SYNC_FLUSH);
        ok = end && finishes ? status == Z_STREAM_END : status == Z_OK && (!end || z.avail_out > 0);
    }
    band.packed.resize(z.total_out);
    // An unfinished band's stream ends without its last block, which deflateEnd reports.
    deflateEnd(&z);
    band.ok = ok;
}

bool PutPacked(std::vector<std::uint8_t>& out, std::span<const Color32> pixels, int32_t width, int32_t height) {
    const std::size_t rows = static_cast<std::size_t>(height);
    std::vector<Band> bands((rows + kBandRows - 1) / kBandRows);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t b; (b = next.fetch_add(1)) < bands.size();)
            PackBand(bands[b], pixels, static_cast<std::size_t>(width), rows, b * kBandRows,
                     std::min(rows, (b + 1) * kBandRows));
    };
    const std::size_t helpers =
        std::min<std::size_t>(bands.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        work();
    }
    std::size_t size = 2 + 4;
    for (const Band& band : bands) {
        if (!band.ok) return false;
        size += band.packed.size();
    }
    const std::size_t start = out.size();
    out.resize(start + 8 + size + 4);
    std::uint8_t* at = out.data() + start;
    Put32(at, static_cast<uint32_t>(size));
    std::memcpy(at + 4, "IDAT", 4);
    at[8] = 0x78; // deflate with a 32 KiB window
    at[9] = 0x01; // no preset dictionary, the fastest level; a multiple of 31 with the byte before
    std::uint8_t* p = at + 10;
    uLong adler = 1;
    for (const Band& band : bands) {
        std::memcpy(p, band.packed.data(), band.packed.size());
        p += band.packed.size();
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.lineBytes));
    }
    Put32(p, static_cast<uint32_t>(adler));
    Put32(at + 8 + size, libdeflate_crc32(0, at + 4, size + 4));
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodePng(std::span<const Color32> pixels, int32_t width, int32_t height,
                                    PngCompression compression) {
    static_assert(sizeof(Color32) == 4);
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return {};
    const bool fast = compression == PngCompression::Fast;

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    if (fast) {
        if (!PutPacked(out, pixels, width, height)) return {};
    } else {
        PutStored(out, pixels, width, height);
    }
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace engine
