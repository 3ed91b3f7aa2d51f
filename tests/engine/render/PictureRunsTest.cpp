#include "engine/render/FrameBuffer.h"
#include "engine/render/PictureRuns.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TexturedSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 120;

// Opaque texels of many colours, none like its neighbour.
std::vector<Color32> OpaqueTexels(int w, int h) {
    std::vector<Color32> texels;
    for (int i = 0; i < w * h; ++i)
        texels.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 91),
                          static_cast<std::uint8_t>(i * 13 + 5), 255});
    return texels;
}

// 13 × 9 texels, clear, soft and opaque ones in turn.
std::vector<Color32> ClearSoftAndOpaqueTexels() {
    std::vector<Color32> texels = OpaqueTexels(13, 9);
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i].a = i % 5 == 0 ? 0 : i % 5 == 1 ? static_cast<std::uint8_t>(i * 29) : 255;
    return texels;
}

// A quad with the whole picture: its lower-left corner and the vectors its sides run along.
struct PlacedCase {
    std::string name;
    Vector2 origin;
    Vector2 alongU;
    Vector2 alongV;
    ClipArea clip{};
    // Rectangles that later draws paint over, whose pixels the draw leaves alone.
    std::vector<ClipArea> hidden{};
};

void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

// Draws the case's quad with the whole picture in white over a frame of many colours, the
// case's hidden rectangles left alone.
class PictureRunsDrawTest : public testing::TestWithParam<PlacedCase> {
protected:
    PictureRunsDrawTest() {
        const PlacedCase& c = GetParam();
        const RenderVertex a{{c.origin.x, c.origin.y, 0}, {0, 0}, Color::white()};
        const RenderVertex b{{c.origin.x + c.alongU.x, c.origin.y + c.alongU.y, 0}, {1, 0}, Color::white()};
        const RenderVertex d{{c.origin.x + c.alongV.x, c.origin.y + c.alongV.y, 0}, {0, 1}, Color::white()};
        const RenderVertex e{{b.position.x + c.alongV.x, b.position.y + c.alongV.y, 0}, {1, 1}, Color::white()};
        quad = {a, b, e, a, e, d};
        // What the draws are checked against, and, for the hidden rectangles, the occlusion's table.
        std::vector<DrawnPart> parts{{{0, 0, kFrameWidth, kFrameHeight}, 0, {0, 0, 0, 0}, 0}};
        for (const ClipArea& r : c.hidden) parts.push_back({r, 1, r, static_cast<uint32_t>(parts.size())});
        occlusion.Build(parts);
    }
    void Draw(FrameBuffer& frame, const SampledImage& image, const std::vector<std::uint8_t>* mask = nullptr,
              bool occluded = true, Color tint = Color::white()) {
        for (RenderVertex& v : quad) v.color = tint;
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x)
                frame.At(x, y) = Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 200);
        frame.Occlude(occluded ? &occlusion : nullptr);
        frame.BeginPass();
        ClipArea clip = GetParam().clip;
        clip.mask = mask;
        Rasterizer(frame).Draw(quad, &image, clip);
    }

    std::vector<RenderVertex> quad;
    Occlusion occlusion;
};

// An opaque picture in white draws its runs from the kept ones: the first draw keeps them, the
// second copies them and keeps the draw's rows, the third draws those; all give the bytes of
// sampling the picture where it is not known opaque. That one is drawn so too, in the same bytes.
TEST_P(PictureRunsDrawTest, CopiesTheBytesThatSamplingGives) {
    const std::vector<Color32> texels = OpaqueTexels(13, 9);
    const SampledImage sampled{texels.data(), 13, 9, false, 7, false};
    SampledImage kept = sampled;
    kept.opaque = true;
    FrameBuffer want(kFrameWidth, kFrameHeight), got(kFrameWidth, kFrameHeight);
    Draw(want, sampled);
    const std::vector<Color32> sampledOnce = want.pixels();
    for (const SampledImage* image : std::initializer_list<const SampledImage*>{&sampled, &kept}) {
        FrameBuffer& frame = image == &sampled ? want : got;
        std::size_t before = frame.pictureRuns().kept();
        for (int round = image == &sampled ? 1 : 0; round < 3; ++round) {
            Draw(frame, *image);
            EXPECT_EQ(frame.pixels(), sampledOnce) << "round " << round;
            // Runs kept the first time, the draw's rows the second, nothing more the third.
            const std::size_t now = frame.pictureRuns().kept();
            if (round < 2) {
                EXPECT_GT(now, before) << "round " << round;
            } else {
                EXPECT_EQ(now, before);
            }
            before = now;
        }
    }
}

// A picture with clear texels, soft ones and opaque ones in white draws from its kept runs (the
// clear pixels left alone, the opaque ones copied, the rest blended) the bytes that sampling
// and blending each pixel gives: those of the same draw through a mask that holds no pixel back.
TEST_P(PictureRunsDrawTest, APictureWithClearAndSoftPartsDrawsTheBytesOfBlendingEachPixel) {
    const std::vector<Color32> texels = ClearSoftAndOpaqueTexels();
    const SampledImage image{texels.data(), 13, 9, false, 7, false};
    const std::vector<std::uint8_t> passAll(static_cast<std::size_t>(kFrameWidth * kFrameHeight), 1);
    FrameBuffer want(kFrameWidth, kFrameHeight), wantWhole(kFrameWidth, kFrameHeight), got(kFrameWidth, kFrameHeight);
    Draw(want, image, &passAll);
    Draw(wantWhole, image, &passAll, false);
    // Its rows are kept the first time and drawn again from there, with or without the
    // rectangles that later draws paint over.
    for (int round = 0; round < 3; ++round) {
        Draw(got, image, nullptr, round != 1);
        EXPECT_EQ(got.pixels(), (round != 1 ? want : wantWhole).pixels()) << "round " << round;
    }
}

// A picture in one tint met again keeps its rows as what they do in that tint: drawn from them, in
// the same tint or after it changed (rows of their own, kept anew), it gives the bytes of
// blending each pixel in the tint.
TEST_P(PictureRunsDrawTest, APictureInOneTintDrawsTheBytesOfBlendingEachPixelInIt) {
    const std::vector<Color32> texels = ClearSoftAndOpaqueTexels();
    const SampledImage image{texels.data(), 13, 9, false, 7, false};
    const std::vector<std::uint8_t> passAll(static_cast<std::size_t>(kFrameWidth * kFrameHeight), 1);
    FrameBuffer got(kFrameWidth, kFrameHeight);
    for (const Color tint :
         {Color{0.9f, 0.2f, 0.25f, 1.0f}, Color{0.5f, 1.0f, 0.75f, 0.6f}, Color{0.3f, 0.3f, 1.0f, 0.004f}}) {
        FrameBuffer want(kFrameWidth, kFrameHeight);
        Draw(want, image, &passAll, true, tint);
        for (int round = 0; round < 3; ++round) {
            const std::size_t kept = got.pictureRuns().kept();
            Draw(got, image, nullptr, true, tint);
            EXPECT_EQ(got.pixels(), want.pixels()) << "tint " << tint.r << " round " << round;
            // Its rows are kept the second time, and taken as they are the third.
            if (round == 1) {
                EXPECT_GT(got.pictureRuns().kept(), kept);
            }
            if (round == 2) {
                EXPECT_EQ(got.pictureRuns().kept(), kept);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PictureRunsDrawTest,
    testing::Values(PlacedCase{"OneToOne", {20, 30}, {13, 0}, {0, 9}},
                    PlacedCase{"Enlarged", {3.3f, 7.1f}, {150.7f, 0}, {0, 104.3f}},
                    PlacedCase{"Shrunk", {40.2f, 50.6f}, {7.3f, 0}, {0, 5.9f}},
                    PlacedCase{"Mirrored", {100, 20}, {-52, 0}, {0, 36}},
                    PlacedCase{"Turned", {80, 10}, {50.3f, 32.7f}, {-27.2f, 41.9f}},
                    PlacedCase{"Clipped", {3.3f, 7.1f}, {150.7f, 0}, {0, 104.3f}, {30, 20, 95, 71}},
                    PlacedCase{"PartlyHidden", {3.3f, 7.1f}, {150.7f, 0}, {0, 104.3f}, {}, {{40, 0, 70, 120}}},
                    PlacedCase{"RowsHidden", {3.3f, 7.1f}, {150.7f, 0}, {0, 104.3f}, {}, {{0, 40, 160, 60}}}),
    [](const testing::TestParamInfo<PlacedCase>& info) { return info.param.name; });

TEST(PictureRunsTest, ARunIsDrawnAgainWhenItsPictureChangesAndLetGoWhenEightFramesPassUnmet) {
    std::vector<Color32> texels = OpaqueTexels(4, 4);
    SampledImage image{texels.data(), 4, 4, false, 1, true};
    const TexelWalk walk{int64_t{1} << 31, int64_t{1} << 32, int64_t{1} << 30, 0};
    PictureRuns runs;
    auto run = [&] {
        const std::span<const Color32> pixels = runs.Of(image, walk, 10).pixels;
        return std::vector<Color32>(pixels.begin(), pixels.end());
    };
    const std::vector<Color32> first = run();
    EXPECT_EQ(runs.kept(), 10u);
    texels[6] = Color32(1, 2, 3, 255);
    image.version = 2;
    EXPECT_NE(run(), first);
    EXPECT_EQ(runs.kept(), 20u);
    // Every eighth frame lets go of the runs not met since the last: the first version is
    // met no more, the second once more, in the ninth frame.
    for (int frame = 1; frame <= 24; ++frame) {
        if (frame == 9) run();
        runs.EndFrame();
        EXPECT_EQ(runs.kept(), frame < 16 ? 20u : frame < 24 ? 10u : 0u) << "after frame " << frame;
    }
}

TEST(PictureRunsTest, RunsMetInAnotherOrderOrAfterOthersAreLetGoAreTheirOwn) {
    const std::vector<Color32> texels = OpaqueTexels(4, 4);
    const SampledImage image{texels.data(), 4, 4, false, 1, true};
    const FixedTint white = *FixedTint::Of(Color::white());
    std::vector<TexelWalk> walks;
    std::vector<std::vector<Color32>> want;
    for (int64_t i = 0; i < 3; ++i) {
        walks.push_back({i << 30, int64_t{1} << 32, (i + 1) << 29, 0});
        want.emplace_back(10);
        DrawTexturedSpan(want.back().data(), nullptr, 0, 10, image, walks.back(), white);
    }
    PictureRuns runs;
    auto meet = [&](std::initializer_list<int> order) {
        for (int i : order) {
            const std::span<const Color32> pixels = runs.Of(image, walks[static_cast<std::size_t>(i)], 10).pixels;
            EXPECT_EQ(std::vector<Color32>(pixels.begin(), pixels.end()), want[static_cast<std::size_t>(i)]) << i;
        }
        runs.EndFrame();
    };
    meet({0, 1, 2});
    meet({0, 2, 1});
    meet({2, 1, 0});
    // The second and third are let go of in the sixteenth frame, while they followed the first.
    for (int frame = 4; frame <= 16; ++frame) meet({0});
    EXPECT_EQ(runs.kept(), 10u);
    meet({0, 1, 2});
    EXPECT_EQ(runs.kept(), 30u);
}

TEST(PictureRunsTest, TheRunsLeftWhenAnotherIsLetGoStayWhileTheyAreMet) {
    const std::vector<Color32> texels = OpaqueTexels(4, 4);
    const SampledImage image{texels.data(), 4, 4, false, 1, true};
    const TexelWalk walk{0, 0, int64_t{1} << 29, 0};
    PictureRuns runs;
    // Runs of 10, 20 and 30 pixels, so that what is kept tells which of them stay.
    auto frame = [&](std::initializer_list<int32_t> met) {
        for (int32_t pixels : met) runs.Of(image, walk, pixels);
        runs.EndFrame();
    };
    frame({10, 20, 30});
    for (int f = 2; f <= 16; ++f) frame({10, 30});
    // The middle run is let go in the sixteenth frame, and the last one takes its place among the kept ones.
    EXPECT_EQ(runs.kept(), 40u);
    // Each sweep finds both met since the last one (a run let go there would be made again after it).
    for (int f = 17; f <= 32; ++f) {
        frame(f % 2 ? std::initializer_list<int32_t>{30} : std::initializer_list<int32_t>{10});
        if (f % 8 == 0) {
            EXPECT_EQ(runs.kept(), 40u) << "after frame " << f;
        }
    }
    for (int f = 33; f <= 40; ++f) frame({30});
    EXPECT_EQ(runs.kept(), 30u);
}

// A stretch of opaque pixels alike is held as one pixel from kFillPixels on, and pixel by pixel
// when shorter; drawn over a row, either gives the bytes of drawing the picture's span.
TEST(PictureRunsTest, AStretchOfOpaquePixelsAlikeIsHeldOnceFromItsLengthOn) {
    constexpr int32_t kFill = PaintedRun::kFillPixels;
    const Color32 a(200, 40, 90, 255), b(10, 220, 30, 255), soft(90, 90, 90, 128);
    struct Stretch {
        Color32 colour;
        int32_t pixels;
    };
    struct Case {
        std::string name;
        std::vector<Stretch> texels;
        // The pixels kept, a soft one counting as four.
        std::size_t kept;
    };
    const Color32 one(1, 2, 3, 255), other(4, 5, 6, 255);
    const std::vector<Case> cases = {
        {"one short", {{one, 1}, {a, kFill - 1}, {other, 1}}, kFill - 1 + 2},
        {"one long enough", {{one, 1}, {a, kFill}, {other, 1}}, 1 + 2},
        {"a long one alone", {{a, 3 * kFill}}, 1},
        {"two long ones side by side", {{a, kFill}, {b, kFill}}, 2},
        {"a long one cut in two by a soft pixel", {{a, kFill / 2}, {soft, 1}, {a, kFill / 2}}, kFill + 4},
        {"long ones either side of a soft pixel", {{a, kFill}, {soft, 1}, {a, kFill + 1}}, 1 + 4 + 1},
    };
    const FixedTint white = *FixedTint::Of(Color::white());
    for (const Case& c : cases) {
        std::vector<Color32> texels;
        for (const Stretch& s : c.texels) texels.insert(texels.end(), static_cast<std::size_t>(s.pixels), s.colour);
        const int32_t n = static_cast<int32_t>(texels.size());
        const SampledImage image{texels.data(), n, 1, false, 1, false};
        // One texel a pixel, from the first texel's centre.
        const TexelWalk walk{0, 0, int64_t{1} << 32, 0};
        const std::vector<Color32> under(static_cast<std::size_t>(n), Color32(7, 8, 9, 255));
        std::vector<Color32> want = under, got = under;
        DrawTexturedSpan(want.data(), nullptr, 0, n, image, walk, white);
        PictureRuns runs;
        runs.Of(image, walk, n).Draw(got.data(), 0, n);
        EXPECT_EQ(got, want) << c.name;
        EXPECT_EQ(runs.kept(), c.kept) << c.name;
        // Drawn in part, a filled stretch fills only the part's pixels.
        got = under;
        runs.Of(image, walk, n).Draw(got.data(), 1, n - 1);
        std::copy(under.begin(), under.begin() + 1, want.begin());
        std::copy(under.end() - 1, under.end(), want.end() - 1);
        EXPECT_EQ(got, want) << c.name << ", drawn in part";
    }
}

TEST(PictureRunsTest, KeepsFourFullFramesOfPixelsAtMost) {
    const std::vector<Color32> texels = OpaqueTexels(2, 2);
    const SampledImage image{texels.data(), 2, 2, true, 1, true};
    constexpr int32_t kFrame = 1920 * 1080;
    PictureRuns runs;
    for (int64_t i = 0; i < 5; ++i) {
        // Half a texel a pixel over a repeating picture: no two neighbouring pixels alike, so
        // every one of them is held.
        const TexelWalk walk{i << 20, 0, int64_t{1} << 31, 0};
        EXPECT_EQ(runs.Of(image, walk, kFrame).pixels.size(), static_cast<std::size_t>(kFrame));
        EXPECT_EQ(runs.kept(), static_cast<std::size_t>(std::min<int64_t>(i + 1, 4)) * kFrame) << i;
    }
}

} // namespace
