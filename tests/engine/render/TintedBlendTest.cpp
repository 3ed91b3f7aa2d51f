#include "engine/render/TintedBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

// Numbers of every size, from one seed.
struct Draws {
    unsigned seed = 2024;
    uint32_t Next() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    }
};

// Colours a filter gives: any channel up to 255 × 65,536, with clear, opaque and almost
// opaque or almost clear alphas among them; `opaque`: three in four of them opaque, so that
// runs hold pairs of opaque colours, as pictures mostly do.
std::vector<WideColour> SampledColours(std::size_t n, Draws& draws, bool opaque = false) {
    constexpr uint32_t kFull = 255u << 16;
    const uint32_t alphas[] = {0, 1, 255, 256, kFull - 256, kFull - 255, kFull - 1, kFull};
    std::vector<WideColour> colours;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t pick = draws.Next() % 12;
        uint32_t alpha = pick < 8 ? alphas[pick] : draws.Next() % (kFull + 1);
        if (opaque && draws.Next() % 4 != 0) alpha = kFull;
        colours.push_back(
            WideColour{draws.Next() % (kFull + 1), draws.Next() % (kFull + 1), draws.Next() % (kFull + 1), alpha});
    }
    return colours;
}

std::vector<Color32> RandomPixels(std::size_t n, Draws& draws) {
    std::vector<Color32> pixels;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t v = draws.Next();
        pixels.push_back({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(draws.Next())});
    }
    return pixels;
}

// The run's blend, several pixels at a time, gives the bytes of the blend of one pixel, for
// runs of every length up to a few steps of it, every tint and with or without a mask.
TEST(TintedBlendTest, ARunBlendsTheBytesOfOnePixelAtATime) {
    const Color tints[] = {
        Color::white(), {0.9f, 0.5f, 0.25f, 0.7f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.003f}, {1, 1, 1, 0}, {0, 0, 0, 1},
        {1, 0.2f, 1, 1}};
    Draws draws;
    for (const Color& colour : tints) {
        const FixedTint tint = *FixedTint::Of(colour);
        for (int32_t n = 0; n <= 13; ++n)
            for (const auto& [masked, opaque] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
                const std::vector<WideColour> colours = SampledColours(static_cast<std::size_t>(n) + 1, draws, opaque);
                std::vector<std::uint8_t> mask;
                for (int32_t i = 0; i <= n; ++i) mask.push_back(draws.Next() % 3 != 0);
                const std::vector<Color32> before = RandomPixels(static_cast<std::size_t>(n) + 1, draws);
                std::vector<Color32> run = before, one = before;
                BlendTintedRun(run.data(), masked ? mask.data() : nullptr, colours.data(), n, tint);
                for (int32_t i = 0; i < n; ++i)
                    if (!masked || mask[static_cast<std::size_t>(i)])
                        BlendTinted(one[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(i)], tint);
                ASSERT_EQ(run, one) << "tint " << colour.r << "," << colour.g << "," << colour.b << "," << colour.a
                                    << ", " << n << " pixels" << (masked ? ", masked" : "")
                                    << (opaque ? ", mostly opaque" : "");
                EXPECT_EQ(run.back(), before.back()) << "the pixel after the run changed";
            }
    }
}

// A clear colour leaves the pixel as it was, an opaque one replaces it with its channels
// rounded to the nearest step, and the alpha's neighbours on both sides blend.
TEST(TintedBlendTest, ClearKeepsAndOpaqueReplacesThePixel) {
    const FixedTint white = *FixedTint::Of(Color::white());
    const Color32 under{10, 200, 77, 130};
    struct Case {
        std::string name;
        WideColour colour;
        Color32 want;
    };
    constexpr uint32_t kStep = 1u << 16, kFull = 255u << 16;
    const Case cases[] = {
        {"clear", {kFull, kFull, kFull, 0}, under},
        {"clear but for a 256th of a step", {kFull, kFull, kFull, 255}, under},
        {"opaque", {100 * kStep + kStep / 2, 3 * kStep + kStep / 2 - 1, 0, kFull}, {101, 3, 0, 255}},
        // Just under full alpha the pixel shows through by less than half a step.
        {"a 256th of a step short of opaque", {kFull, 0, 128 * kStep, kFull - 256}, {255, 0, 128, 255}},
        {"half", {kFull, 0, 0, 128 * kStep}, {133, 100, 38, 193}},
    };
    for (const Case& c : cases) {
        Color32 pixel = under;
        BlendTinted(pixel, c.colour, white);
        EXPECT_EQ(pixel, c.want) << c.name;
    }
    // A tint's product is rounded once: 0.9 of 255 is 229.4996, 0.2 of it 50.9996.
    Color32 tinted = under;
    BlendTinted(tinted, WideColour{kFull, kFull, kFull, kFull}, *FixedTint::Of({0.9f, 0.2f, 0.25f, 1}));
    EXPECT_EQ(tinted, Color32(229, 51, 64, 255));
}

} // namespace
