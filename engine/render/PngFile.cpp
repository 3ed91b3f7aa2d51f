#include "engine/render/PngFile.h"

#include "engine/render/FixedDeflate.h"
#include "engine/render/ParallelFor.h"

// The chunks' CRC and the zlib stream's Adler-32 are summed by libdeflate, with the processor's
// carry-less multiply and vector adds (zlib's own sums take longer than the copy of the pixels),
// a band's sums joined to the others' by zlib's combine functions.
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The rows are written in bands of kBandRows rows, the bands shared out over the processor's
// cores. The bands depend only on the picture's height, so a picture packs to the same bytes on
// any machine.
constexpr std::size_t kBandRows = 16;

constexpr std::size_t kBlock = 65535; // the most a stored block holds

// The signature, the header chunk and the IDAT chunk's length, type and zlib header.
constexpr std::size_t kHead = 8 + 25 + 8 + 2;
// The stream's Adler-32, the IDAT chunk's CRC and the IEND chunk.
constexpr std::size_t kTail = 4 + 4 + 12;

void Put32(std::uint8_t* p, uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// Writes the signature, the header chunk and the start of the IDAT chunk of `size` bytes of data,
// its zlib header. Returns the CRC of the IDAT chunk's type and zlib header.
uint32_t PutHead(std::uint8_t* at, int32_t width, int32_t height, std::size_t size) {
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::memcpy(at, kSignature, 8);
    Put32(at + 8, 13);
    std::memcpy(at + 12, "IHDR", 4);
    Put32(at + 16, static_cast<uint32_t>(width));
    Put32(at + 20, static_cast<uint32_t>(height));
    constexpr std::uint8_t kFormat[] = {8, 6, 0, 0,
                                        0}; // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    std::memcpy(at + 24, kFormat, 5);
    Put32(at + 29, libdeflate_crc32(0, at + 12, 17));
    std::uint8_t* idat = at + 33;
    Put32(idat, static_cast<uint32_t>(size));
    std::memcpy(idat + 4, "IDAT", 4);
    idat[8] = 0x78; // deflate with a 32 KiB window
    idat[9] = 0x01; // no preset dictionary, the fastest level; a multiple of 31 with the byte before
    return libdeflate_crc32(0, idat + 4, 6);
}

// Writes the stream's Adler-32, the IDAT chunk's CRC (of all it holds but the Adler-32, given) and
// the IEND chunk at `at`.
void PutTail(std::uint8_t* at, uint32_t adler, uint32_t crc) {
    Put32(at, adler);
    Put32(at + 4, libdeflate_crc32(crc, at, 4));
    constexpr std::uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::memcpy(at + 8, kEnd, 12);
}

// A band's sums: the Adler-32 of its filtered lines and the CRC of the bytes it wrote, with the
// sizes that join them to the bands' before it.
struct Sums {
    uint32_t adler = 1;
    std::size_t lineBytes = 0;
    uint32_t crc = 0;
    std::size_t written = 0;
};

// The sums of the stream laid out band after band, starting from the IDAT chunk's CRC so far.
std::pair<uint32_t, uint32_t> Joined(const std::vector<Sums>& bands, uint32_t crc) {
    uLong adler = 1;
    for (const Sums& band : bands) {
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.lineBytes));
        crc = static_cast<uint32_t>(crc32_combine(crc, band.crc, static_cast<z_off_t>(band.written)));
    }
    return {static_cast<uint32_t>(adler), crc};
}

std::size_t BandCount(std::size_t rows) { return (rows + kBandRows - 1) / kBandRows; }

// The rows, top first and unfiltered, as one IDAT chunk of a zlib stream in stored blocks (no
// compression), each row its own blocks of at most 65,535 bytes. Every row's place is known from
// its number, so each band writes its rows straight from the pixels into their place, its sums
// taken while its bytes are still in the cache.
PngBytes Stored(std::span<const Color32> pixels, std::size_t width, std::size_t rows) {
    const std::size_t rowBytes = width * 4;
    const std::size_t line = rowBytes + 1; // the filter byte (0: none) and the row's bytes
    const std::size_t written = (line + kBlock - 1) / kBlock * 5 + line;
    PngBytes out(kHead + rows * written + kTail);
    const uint32_t crc =
        PutHead(out.data(), static_cast<int32_t>(width), static_cast<int32_t>(rows), 2 + rows * written + 4);
    std::vector<Sums> bands(BandCount(rows));
    ParallelFor(bands.size(), [&](std::size_t b) {
        Sums& sums = bands[b];
        const std::size_t last = std::min(rows, (b + 1) * kBandRows);
        for (std::size_t r = b * kBandRows; r < last; ++r) {
            const auto* row = reinterpret_cast<const std::uint8_t*>(pixels.data() + (rows - 1 - r) * width);
            std::uint8_t* const start = out.data() + kHead + r * written;
            std::uint8_t* p = start;
            for (std::size_t done = 0; done < line;) {
                const std::size_t n = std::min(kBlock, line - done);
                p[0] = r + 1 == rows && done + n == line ? 1 : 0;
                p[1] = static_cast<std::uint8_t>(n);
                p[2] = static_cast<std::uint8_t>(n >> 8);
                p[3] = static_cast<std::uint8_t>(~n);
                p[4] = static_cast<std::uint8_t>(~n >> 8);
                p += 5;
                std::uint8_t* const payload = p;
                if (done == 0) {
                    *p++ = 0;
                    std::memcpy(p, row, n - 1);
                    p += n - 1;
                } else {
                    std::memcpy(p, row + done - 1, n);
                    p += n;
                }
                sums.adler = libdeflate_adler32(sums.adler, payload, n);
                done += n;
            }
            sums.crc = libdeflate_crc32(sums.crc, start, written);
        }
        sums.lineBytes = line * (last - b * kBandRows);
        sums.written = written * (last - b * kBandRows);
    });
    const auto [adler, idatCrc] = Joined(bands, crc);
    PutTail(out.data() + out.size() - kTail, adler, idatCrc);
    return out;
}

// Each of the n bytes less the one at its place in `base`, eight at a time: the bytes of a word
// subtracted with their top bits kept apart, so that no borrow crosses into the next byte.
void Differences(std::uint8_t* out, const std::uint8_t* bytes, const std::uint8_t* base, std::size_t n) {
    constexpr uint64_t kTop = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, bytes + i, 8);
        std::memcpy(&b, base + i, 8);
        const uint64_t d = ((a | kTop) - (b & ~kTop)) ^ ((a ^ ~b) & kTop);
        std::memcpy(out + i, &d, 8);
    }
    for (; i < n; ++i) out[i] = static_cast<std::uint8_t>(bytes[i] - base[i]);
}

// Packs the band's rows, each filtered "up" (each byte less the one above it) but the picture's
// first, filtered "sub" (less the one a pixel to its left), which leaves a drawn frame's flat
// areas as zeros, into `packed`: one block of the fixed
// codes, the picture's last or else ended on a byte boundary, so that laid end to end the bands
// make one stream. A band's runs don't reach into the band before it, which costs a byte or two
// at each band's top.
void PackBand(std::vector<std::uint8_t>& packed, Sums& sums, std::span<const Color32> pixels, std::size_t width,
              std::size_t rows, std::size_t first, std::size_t last) {
    const std::size_t rowBytes = width * 4;
    const std::size_t line = rowBytes + 1; // the filter byte and the row's bytes
    // Kept by each thread for its next band, so that only their first use costs a fill.
    thread_local std::vector<std::uint8_t> lines, scratch;
    lines.resize(line * (last - first));
    for (std::size_t r = first; r < last; ++r) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(pixels.data() + (rows - 1 - r) * width);
        std::uint8_t* to = lines.data() + (r - first) * line;
        if (r > 0) {
            to[0] = 2;
            Differences(to + 1, row, row + rowBytes, rowBytes); // the row drawn above is the next in memory
        } else {
            to[0] = 1;
            std::memcpy(to + 1, row, 4);
            Differences(to + 5, row + 4, row, rowBytes - 4);
        }
    }
    sums.adler = libdeflate_adler32(1, lines.data(), lines.size());
    sums.lineBytes = lines.size();
    scratch.resize(FixedBlockBound(lines.size()));
    packed.assign(scratch.data(), PutFixedBlock(scratch.data(), lines, last == rows));
    sums.crc = libdeflate_crc32(0, packed.data(), packed.size());
    sums.written = packed.size();
}

// The rows, top first, as one IDAT chunk of a zlib stream of the fixed codes, its matches runs
// of one byte: a drawn frame's flat areas, up-filtered, pack to almost nothing, at a fraction of
// the time zlib takes to pack them.
PngBytes Packed(std::span<const Color32> pixels, std::size_t width, std::size_t rows) {
    const std::size_t count = BandCount(rows);
    std::vector<std::vector<std::uint8_t>> bands(count);
    std::vector<Sums> sums(count);
    ParallelFor(count, [&](std::size_t b) {
        PackBand(bands[b], sums[b], pixels, width, rows, b * kBandRows, std::min(rows, (b + 1) * kBandRows));
    });
    std::size_t size = 0;
    for (const auto& band : bands) size += band.size();
    PngBytes out(kHead + size + kTail);
    const uint32_t crc = PutHead(out.data(), static_cast<int32_t>(width), static_cast<int32_t>(rows), 2 + size + 4);
    std::uint8_t* p = out.data() + kHead;
    for (const auto& band : bands) p = std::copy(band.begin(), band.end(), p);
    const auto [adler, idatCrc] = Joined(sums, crc);
    PutTail(p, adler, idatCrc);
    return out;
}

} // namespace

PngBytes EncodePng(std::span<const Color32> pixels, int32_t width, int32_t height, PngCompression compression) {
    static_assert(sizeof(Color32) == 4);
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return {};
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    return compression == PngCompression::Fast ? Packed(pixels, w, h) : Stored(pixels, w, h);
}

} // namespace engine
