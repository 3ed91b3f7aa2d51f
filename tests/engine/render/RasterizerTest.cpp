#include "engine/graphics/FontFace.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kRowsWidth = 40;
constexpr int kRowsHeight = 12;

// Every byte value somewhere, in each channel.
void PaintEveryByte(FrameBuffer& frame) {
    for (int y = 0; y < kRowsHeight; ++y)
        for (int x = 0; x < kRowsWidth; ++x) {
            const int i = y * kRowsWidth + x;
            frame.At(x, y) = Color32(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13 + 5),
                                     static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3 + 1));
        }
}

class ColourRunTest : public testing::TestWithParam<float> {};

// Runs of one translucent colour are blended several pixels at a time; under a mask that lets
// every pixel through, pixel by pixel. Rows of 1 to 12 pixels take every tail length.
TEST_P(ColourRunTest, BlendsTheBytesOfThePixelByPixelBlend) {
    const Color colour{0.8f, 0.3f, 0.55f, GetParam()};
    FrameBuffer whole(kRowsWidth, kRowsHeight), masked(kRowsWidth, kRowsHeight);
    PaintEveryByte(whole);
    PaintEveryByte(masked);
    const std::vector<std::uint8_t> open(static_cast<std::size_t>(kRowsWidth) * kRowsHeight, 1);
    ClipArea through;
    through.mask = &open;
    for (int y = 0; y < kRowsHeight; ++y) {
        const float x0 = 2, x1 = 3.0f + static_cast<float>(y), y0 = static_cast<float>(y), y1 = y0 + 1.0f;
        const std::vector<RenderVertex> quad{{{x0, y0, 0}, {}, colour}, {{x1, y0, 0}, {}, colour},
                                             {{x1, y1, 0}, {}, colour}, {{x0, y0, 0}, {}, colour},
                                             {{x1, y1, 0}, {}, colour}, {{x0, y1, 0}, {}, colour}};
        Rasterizer(whole).Draw(quad, nullptr, {});
        Rasterizer(masked).Draw(quad, nullptr, through);
    }
    EXPECT_EQ(whole.pixels(), masked.pixels());
    FrameBuffer before(kRowsWidth, kRowsHeight);
    PaintEveryByte(before);
    EXPECT_NE(whole.pixels(), before.pixels());
}

INSTANTIATE_TEST_SUITE_P(Alphas, ColourRunTest, testing::Values(1 / 255.0f, 0.25f, 0.5f, 254 / 255.0f, 1.0f));

// A glyph's pixel blended alone: its colour's alpha times the coverage, rounded, blended over
// the pixel as bytes; an uncovered or masked pixel left alone and a fully covered opaque one
// taking the colour.
Color32 GlyphPixel(Color32 below, Color32 ink, std::uint8_t coverage, bool shown) {
    if (!coverage || !shown) return below;
    const int a = (ink.a * coverage + 127) / 255, keep = 255 - a;
    if (a == 255) return {ink.r, ink.g, ink.b, 255};
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * a + d * keep + 127) / 255); };
    return {mix(ink.r, below.r), mix(ink.g, below.g), mix(ink.b, below.b),
            static_cast<std::uint8_t>(a + (below.a * keep + 127) / 255)};
}

class GlyphRunTest : public testing::TestWithParam<float> {};

// Glyphs are blended four pixels at a time: each pixel as it blends alone, for glyphs 1 to 9
// pixels wide (every tail length), with coverages from none to full, with and without a mask,
// and clipped so that runs start inside the glyph.
TEST_P(GlyphRunTest, BlendsEachPixelAsItBlendsAlone) {
    const Color colour{0.8f, 0.3f, 0.55f, GetParam()};
    const Color32 ink(colour);
    std::vector<std::uint8_t> stripes(static_cast<std::size_t>(kRowsWidth) * kRowsHeight);
    for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = i % 3 != 1;
    for (const bool masked : {false, true})
        for (const int32_t clipLeft : {0, 7})
            for (int32_t width = 1; width <= 9; ++width) {
                GlyphBitmap glyph{width, kRowsHeight, 0, 0, {}};
                for (int i = 0; i < width * kRowsHeight; ++i)
                    glyph.coverage.push_back(i == 0 ? 255 : i == 1 ? 0 : static_cast<std::uint8_t>(i * 29));
                FrameBuffer frame(kRowsWidth, kRowsHeight), before(kRowsWidth, kRowsHeight);
                PaintEveryByte(frame);
                PaintEveryByte(before);
                ClipArea clip{clipLeft, 0, kRowsWidth, kRowsHeight};
                if (masked) clip.mask = &stripes;
                const int32_t left = 5;
                Rasterizer(frame).DrawGlyph(glyph, left, kRowsHeight, colour, clip);
                for (int y = 0; y < kRowsHeight; ++y)
                    for (int x = 0; x < kRowsWidth; ++x) {
                        const bool inside = x >= left && x < left + width && x >= clipLeft;
                        const std::size_t at = static_cast<std::size_t>(y) * kRowsWidth + x;
                        const Color32 expected =
                            inside ? GlyphPixel(before.GetPixel(x, y), ink,
                                                glyph.coverage[static_cast<std::size_t>(kRowsHeight - 1 - y) * width +
                                                               (x - left)],
                                                !masked || stripes[at])
                                   : before.GetPixel(x, y);
                        ASSERT_EQ(frame.GetPixel(x, y), expected)
                            << "width " << width << ", clipped at " << clipLeft << (masked ? ", masked" : "")
                            << ", pixel " << x << ", " << y;
                    }
            }
}

INSTANTIATE_TEST_SUITE_P(Alphas, GlyphRunTest, testing::Values(1 / 255.0f, 0.5f, 254 / 255.0f, 1.0f));

} // namespace
