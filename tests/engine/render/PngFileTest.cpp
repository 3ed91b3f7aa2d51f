#include "engine/graphics/Texture2D.h"
#include "engine/render/FixedDeflate.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace engine;

// A frame of 7 × 5 with every pixel its own, alphas from clear to opaque.
FrameBuffer Frame() {
    FrameBuffer frame(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            frame.At(x, y) = Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                     static_cast<std::uint8_t>(255 - x * y * 7), static_cast<std::uint8_t>(x * 42));
    return frame;
}

uint32_t BigEndian(const std::uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Whether every chunk's CRC is right and the IDAT chunks' zlib stream inflates, its Adler-32
// checked, to the size the rows take: what a strict reader checks and a lenient one skips.
bool ChecksumsHold(std::span<const std::uint8_t> png, std::size_t rowsBytes) {
    std::vector<std::uint8_t> stream;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian(&png[at]);
        if (at + 12 + length > png.size()) return false;
        if (crc32(0, &png[at + 4], length + 4) != BigEndian(&png[at + 8 + length])) return false;
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
            stream.insert(stream.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        at += 12 + length;
    }
    std::vector<std::uint8_t> rows(rowsBytes + 1);
    uLongf size = rows.size();
    return uncompress(rows.data(), &size, stream.data(), stream.size()) == Z_OK && size == rowsBytes;
}

class PngFileTest : public testing::TestWithParam<PngCompression> {};

TEST_P(PngFileTest, ASavedFrameReadsBackFromDiskPixelForPixel) {
    const FrameBuffer frame = Frame();
    // A folder of each case's own: the cases run side by side under ctest.
    const auto file = std::filesystem::path(testing::TempDir()) /
                      ("png-file-test-" + std::to_string(static_cast<int>(GetParam()))) / "frame.png";
    std::filesystem::remove_all(file.parent_path());
    std::string error;
    ASSERT_TRUE(frame.SavePNG(file.string(), error, GetParam())) << error;
    std::ifstream in(file, std::ios::binary);
    const PngBytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, frame.EncodeToPNG(GetParam()));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(bytes));
    ASSERT_EQ(decoded.width(), 7);
    ASSERT_EQ(decoded.height(), 5);
    // Both count rows from the bottom.
    EXPECT_EQ(decoded.GetPixels32(), frame.pixels());
    EXPECT_TRUE(ChecksumsHold(bytes, 5 * (1 + 7 * 4)));
    std::filesystem::remove_all(file.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Compressions, PngFileTest, testing::Values(PngCompression::None, PngCompression::Fast),
                         [](const auto& info) { return info.param == PngCompression::None ? "None" : "Fast"; });

TEST(PngFile, TheFastLevelPacksAFlatFrameAndNoneStoresItsBytesInBlocksOfAtMost64KiB) {
    FrameBuffer frame(640, 360);
    frame.Clear(Color32(30, 120, 200, 255));
    frame.Fill(100, 50, 300, 51, Color32(255, 0, 0, 128));
    const std::size_t bytes = 640u * 360u * 4u;
    const PngBytes stored = frame.EncodeToPNG(PngCompression::None);
    const PngBytes packed = frame.EncodeToPNG(PngCompression::Fast);
    EXPECT_GT(stored.size(), bytes);
    EXPECT_LT(packed.size(), bytes / 100);
    for (const auto* png : {&stored, &packed}) {
        Texture2D decoded(1, 1);
        ASSERT_TRUE(decoded.LoadImage(*png));
        EXPECT_EQ(decoded.GetPixels32(), frame.pixels());
    }
    EXPECT_TRUE(FrameBuffer().EncodeToPNG().empty());
}

// Decodes the picture with stb and checks its stream with zlib: the frame's pixels exactly.
void ExpectReadsBack(std::span<const std::uint8_t> png, const FrameBuffer& frame) {
    const auto width = static_cast<std::size_t>(frame.width()), height = static_cast<std::size_t>(frame.height());
    EXPECT_TRUE(ChecksumsHold(png, height * (1 + width * 4)));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.width(), frame.width());
    EXPECT_EQ(decoded.height(), frame.height());
    EXPECT_TRUE(decoded.GetPixels32() == frame.pixels());
}

TEST_P(PngFileTest, PicturesOfOneOrSeveralBandsOfRowsReadBack) {
    // The rows are written 16 at a time: heights on both sides of one band and of two, a last
    // band of one row, and a picture of one pixel. Every row differs from the one above, across
    // the bands' edges too.
    for (const auto& [width, height] : {std::pair{1, 1}, {9, 1}, {9, 15}, {9, 16}, {9, 17}, {9, 32}, {9, 33}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        FrameBuffer frame(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame.At(x, y) =
                    Color32(static_cast<std::uint8_t>(x * 29 + y), static_cast<std::uint8_t>(y * 3),
                            static_cast<std::uint8_t>(y % 5 == 0 ? 7 : x * y), static_cast<std::uint8_t>(255 - y));
        const PngBytes png = frame.EncodeToPNG(GetParam());
        ExpectReadsBack(png, frame);
        EXPECT_EQ(frame.EncodeToPNG(GetParam()), png);
    }
}

TEST_P(PngFileTest, RowsOnBothSidesOfAStoredBlocksSizeReadBack) {
    // With its filter byte a row of 16,383 pixels takes 65,533 bytes, one stored block; of 16,384,
    // 65,537, two blocks, the second of two bytes; of 17,000, 68,001.
    for (const int width : {16383, 16384, 17000}) {
        SCOPED_TRACE(width);
        FrameBuffer frame(width, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                frame.At(x, y) = Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                         static_cast<std::uint8_t>(y * 90), static_cast<std::uint8_t>(255 - x % 7));
        ExpectReadsBack(frame.EncodeToPNG(GetParam()), frame);
    }
}

// Noise: no byte predicts the next, so nothing packs. 333 rows: a last band of 13.
FrameBuffer Noise() {
    FrameBuffer frame(250, 333);
    uint32_t state = 12345;
    for (Color32& pixel : frame.pixels()) {
        state = state * 1664525u + 1013904223u;
        pixel = Color32(static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                        static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(state >> 1));
    }
    return frame;
}

TEST_P(PngFileTest, ANoisyFrameReadsBackAndGrowsByAnEighthAtMost) {
    const FrameBuffer frame = Noise();
    const PngBytes png = frame.EncodeToPNG(GetParam());
    ExpectReadsBack(png, frame);
    EXPECT_LE(png.size(), 250u * 333u * 4u / 8u * 9u + 1000u);
}

TEST(PngFile, PicturesEncodedOnTwoThreadsAtOnceBothReadBack) {
    const FrameBuffer noise = Noise(), frame = Frame();
    PngBytes a, b;
    {
        std::jthread other([&] {
            for (int i = 0; i < 20; ++i) a = noise.EncodeToPNG(PngCompression::Fast);
        });
        for (int i = 0; i < 20; ++i) b = frame.EncodeToPNG(PngCompression::None);
    }
    ExpectReadsBack(a, noise);
    ExpectReadsBack(b, frame);
}

using Bytes = std::vector<std::uint8_t>;

// The raw deflate stream inflated by zlib, or empty with `error` set when it is not whole.
Bytes Inflated(const Bytes& stream, std::size_t size, std::string& error) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return {};
    Bytes out(size + 1);
    z.next_in = const_cast<std::uint8_t*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    if (status != Z_STREAM_END) error = "inflate: " + std::to_string(status) + (z.msg ? z.msg : "");
    if (z.avail_in != 0) error += " bytes left after the stream's end";
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

// The bytes written in pieces, each piece a block of its own ended on a byte boundary and the last
// one the stream's last, laid end to end.
Bytes Written(const Bytes& bytes, const std::vector<std::size_t>& cuts) {
    Bytes stream;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? cuts[i] : bytes.size();
        Bytes out(FixedBlockBound(to - from));
        std::uint8_t* const end =
            PutFixedBlock(out.data(), std::span(bytes).subspan(from, to - from), i == cuts.size());
        EXPECT_LE(static_cast<std::size_t>(end - out.data()), out.size());
        stream.insert(stream.end(), out.data(), end);
        from = to;
    }
    return stream;
}

// Runs of every length from 1 to 300 and a few longer, each of a byte the run before doesn't have:
// on both sides of the shortest match (3) and of the longest (258) and its multiples.
Bytes RunsOfEveryLength() {
    Bytes bytes;
    for (std::size_t length : {1, 2, 3, 4}) bytes.insert(bytes.end(), length, static_cast<std::uint8_t>(length));
    for (std::size_t length = 5; length <= 300; ++length)
        bytes.insert(bytes.end(), length, static_cast<std::uint8_t>(length % 2 ? 0 : length));
    for (std::size_t length : {515, 516, 517, 518, 519, 774, 5000})
        bytes.insert(bytes.end(), length, static_cast<std::uint8_t>(length));
    return bytes;
}

// No byte equal to the one before and every one of the 9-bit codes: the most a block writes.
Bytes NineBitLiterals() {
    Bytes bytes(100000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(144 + i * 37 % 112);
    return bytes;
}

TEST(FixedDeflate, BlocksInflateToTheirBytesWholeOrLaidEndToEnd) {
    struct Case {
        std::string name;
        Bytes bytes;
        std::vector<std::size_t> cuts;
    };
    const Bytes runs = RunsOfEveryLength(), literals = NineBitLiterals();
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one byte", {7}, {}},
        {"runs", runs, {}},
        // A cut inside a run: the run goes on as the next block's first literal.
        {"runs in three blocks", runs, {1000, 20000}},
        {"an empty block among others", runs, {500, 500}},
        {"literals", literals, {}},
        {"literals in two blocks", literals, {50001}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Inflated(Written(c.bytes, c.cuts), c.bytes.size(), error), c.bytes) << c.name;
        EXPECT_EQ(error, "") << c.name;
    }
}

TEST(FixedDeflate, RunsPackToAboutABitInTwentyAndLiteralsToNineBitsAtMost) {
    const Bytes zeros(258 * 1000, 0);
    EXPECT_LT(Written(zeros, {}).size(), zeros.size() / 150);
    const Bytes literals = NineBitLiterals();
    EXPECT_LE(Written(literals, {}).size(), literals.size() / 8 * 9 + 8);
}

} // namespace
