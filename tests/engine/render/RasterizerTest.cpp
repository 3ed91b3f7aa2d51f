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

} // namespace
