#include "engine/graphics/Texture2D.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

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
bool ChecksumsHold(const std::vector<std::uint8_t>& png, std::size_t rowsBytes) {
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
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    const std::vector<std::uint8_t> stored = frame.EncodeToPNG(PngCompression::None);
    const std::vector<std::uint8_t> packed = frame.EncodeToPNG(PngCompression::Fast);
    EXPECT_GT(stored.size(), bytes);
    EXPECT_LT(packed.size(), bytes / 100);
    for (const auto* png : {&stored, &packed}) {
        Texture2D decoded(1, 1);
        ASSERT_TRUE(decoded.LoadImage(*png));
        EXPECT_EQ(decoded.GetPixels32(), frame.pixels());
    }
    EXPECT_TRUE(FrameBuffer().EncodeToPNG().empty());
}

TEST_P(PngFileTest, RowsLongerThanAStoredBlockReadBack) {
    // 17,000 pixels make a row of 68,001 bytes with its filter byte: two stored blocks a row.
    FrameBuffer frame(17000, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 17000; ++x)
            frame.At(x, y) = Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                     static_cast<std::uint8_t>(y * 90), static_cast<std::uint8_t>(255 - x % 7));
    const std::vector<std::uint8_t> png = frame.EncodeToPNG(GetParam());
    EXPECT_TRUE(ChecksumsHold(png, 3 * (1 + 17000 * 4)));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.width(), 17000);
    EXPECT_TRUE(decoded.GetPixels32() == frame.pixels());
}

TEST_P(PngFileTest, PicturesOfOneOrSeveralBandsOfRowsReadBack) {
    // The fast level packs 64 rows at a time: heights on both sides of one band and of two, and a
    // last band of one row. Every row differs from the one above, across the bands' edges too.
    for (const int height : {1, 63, 64, 65, 128, 129}) {
        FrameBuffer frame(9, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 9; ++x)
                frame.At(x, y) =
                    Color32(static_cast<std::uint8_t>(x * 29 + y), static_cast<std::uint8_t>(y * 3),
                            static_cast<std::uint8_t>(y % 5 == 0 ? 7 : x * y), static_cast<std::uint8_t>(255 - y));
        const std::vector<std::uint8_t> png = frame.EncodeToPNG(GetParam());
        EXPECT_TRUE(ChecksumsHold(png, static_cast<std::size_t>(height) * (1 + 9 * 4))) << height;
        Texture2D decoded(1, 1);
        ASSERT_TRUE(decoded.LoadImage(png)) << height;
        EXPECT_EQ(decoded.height(), height);
        EXPECT_TRUE(decoded.GetPixels32() == frame.pixels()) << height;
        EXPECT_EQ(frame.EncodeToPNG(GetParam()), png) << height;
    }
}

} // namespace
