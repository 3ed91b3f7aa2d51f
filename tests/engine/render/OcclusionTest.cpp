#include "engine/graphics/FontFace.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

constexpr int kLayersWidth = 120;
constexpr int kLayersHeight = 90;

using Runs = std::vector<std::pair<int32_t, int32_t>>;

struct RunCase {
    std::string name;
    std::vector<ClipArea> over;
    int32_t y;
    Runs visible;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class VisibleRunsTest : public testing::TestWithParam<RunCase> {};

TEST_P(VisibleRunsTest, AreThePartsOfTheRunNoRectangleHolds) {
    const RunCase& c = GetParam();
    Runs got;
    EachVisibleRun(c.over, c.y, 10, 50, [&](int32_t from, int32_t to) { got.emplace_back(from, to); });
    EXPECT_EQ(got, c.visible);
}

// The run is [10, 50) of row y.
INSTANTIATE_TEST_SUITE_P(Rows, VisibleRunsTest,
                         testing::Values(RunCase{"NoRectangle", {}, 5, {{10, 50}}},
                                         RunCase{"InTheMiddle", {{20, 0, 30, 10}}, 5, {{10, 20}, {30, 50}}},
                                         RunCase{"OnItsFirstRow", {{20, 5, 30, 10}}, 5, {{10, 20}, {30, 50}}},
                                         RunCase{"JustAboveIt", {{20, 6, 30, 10}}, 5, {{10, 50}}},
                                         RunCase{"JustBelowIt", {{20, 0, 30, 5}}, 5, {{10, 50}}},
                                         RunCase{"OverItsEnds", {{0, 0, 15, 10}, {45, 0, 90, 10}}, 5, {{15, 45}}},
                                         RunCase{"TouchingItsEnds", {{0, 0, 10, 10}, {50, 0, 90, 10}}, 5, {{10, 50}}},
                                         RunCase{"Overlapping",
                                                 {{20, 0, 30, 10}, {25, 0, 35, 10}, {40, 0, 42, 10}},
                                                 5,
                                                 {{10, 20}, {35, 40}, {42, 50}}},
                                         RunCase{"Whole", {{20, 0, 30, 10}, {0, 0, 90, 10}}, 5, {}}),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

DrawnPart Part(ClipArea area, ClipArea cover, uint32_t draw) { return {area, draw, cover, draw}; }

TEST(OcclusionTest, GivesEachDrawTheLaterOpaqueRectanglesOverIt) {
    const ClipArea none{0, 0, 0, 0};
    Occlusion occlusion;
    occlusion.Build(std::vector<DrawnPart>{
        Part({0, 0, 100, 80}, none, 0), Part({10, 10, 40, 40}, {10, 10, 40, 40}, 1), // over draw 0
        Part({60, 60, 70, 70}, none, 2),                                             // over nothing
        Part({20, 20, 30, 30}, {20, 20, 30, 30}, 4), // inside draw 1's, and 100 pixels: too small
        Part({50, 0, 66, 16}, {50, 0, 66, 16}, 5),   // 256 pixels: large enough, over draw 0
        Part({55, 0, 70, 17}, {55, 0, 70, 17}, 6),   // 255 pixels
        Part({0, 0, 100, 80}, {5, 5, 45, 45}, 7),    // holds draw 1's
    });
    auto above = [&](uint32_t draw) {
        const auto s = occlusion.Above(draw);
        return std::vector<ClipArea>(s.begin(), s.end());
    };
    auto same = [](const std::vector<ClipArea>& got, const std::vector<ClipArea>& want) {
        if (got.size() != want.size()) return false;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (got[i].x0 != want[i].x0 || got[i].y0 != want[i].y0 || got[i].x1 != want[i].x1 ||
                got[i].y1 != want[i].y1)
                return false;
        return true;
    };
    EXPECT_TRUE(same(above(0), {{5, 5, 45, 45}, {50, 0, 66, 16}}));
    EXPECT_TRUE(same(above(1), {{5, 5, 45, 45}}));
    EXPECT_TRUE(above(2).empty());
    EXPECT_TRUE(above(3).empty()); // a number no part has
    EXPECT_TRUE(same(above(4), {{5, 5, 45, 45}}));
    EXPECT_TRUE(above(5).empty());
    EXPECT_TRUE(above(7).empty());
    EXPECT_TRUE(above(99).empty());
}

TEST(OcclusionTest, LooksThroughTheLargestThirtyTwoLaterRectanglesOnly) {
    for (const int count : {32, 33}) {
        // A draw under the smallest of `count` later rectangles, the others elsewhere.
        std::vector<DrawnPart> parts{Part({0, 0, 16, 16}, {0, 0, 0, 0}, 0), Part({0, 0, 16, 16}, {0, 0, 16, 16}, 1)};
        for (int i = 2; i <= count; ++i) {
            const ClipArea larger{20 * i, 0, 20 * i + 17, 17};
            parts.push_back(Part(larger, larger, static_cast<uint32_t>(i)));
        }
        Occlusion occlusion;
        occlusion.Build(parts);
        EXPECT_EQ(occlusion.Above(0).size(), count == 32 ? 1u : 0u) << count;
    }
}

// Texels of many colours: opaque, or with a clear one among them.
std::vector<Color32> PictureTexels(int w, int h, bool opaque) {
    std::vector<Color32> texels;
    for (int i = 0; i < w * h; ++i)
        texels.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 91),
                          static_cast<std::uint8_t>(i * 13), 255});
    if (!opaque) texels[5].a = 0;
    return texels;
}

const std::vector<Color32> kOpaqueTexels = PictureTexels(9, 7, true);
const std::vector<Color32> kClearTexel = PictureTexels(9, 7, false);
const SampledImage kOpaque{kOpaqueTexels.data(), 9, 7, false, 0, true};
const SampledImage kNotOpaque{kClearTexel.data(), 9, 7, false, 0, false};
// Soft edges, a texel wide, round an opaque block.
const std::vector<Color32> kSoftEdgedTexels = [] {
    std::vector<Color32> texels = PictureTexels(9, 7, true);
    for (int i = 0; i < 9 * 7; ++i)
        if (i % 9 == 0 || i % 9 == 8 || i / 9 == 0 || i / 9 == 6) texels[i].a = 128;
    return texels;
}();
const SampledImage kSoftEdged{kSoftEdgedTexels.data(), 9, 7, false, 0, false, {1, 1, 8, 6}};

// An upright quad [x0, x1) × [y0, y1) showing the whole picture, or a quad turned a little.
std::vector<RenderVertex> UprightQuad(float x0, float y0, float x1, float y1, Color color, float turn = 0) {
    const RenderVertex a{{x0, y0, 0}, {0, 0}, color}, b{{x1, y0 + turn, 0}, {1, 0}, color},
        c{{x1, y1, 0}, {1, 1}, color}, d{{x0 - turn, y1, 0}, {0, 1}, color};
    return {a, b, c, a, c, d};
}

struct CoverCase {
    std::string name;
    std::vector<RenderVertex> triangles;
    const SampledImage* image = nullptr;
    bool masked = false;
    // The rectangle noted as painted over whole; empty for none.
    ClipArea cover{0, 0, 0, 0};
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class OpaqueCoverTest : public testing::TestWithParam<CoverCase> {};

TEST_P(OpaqueCoverTest, IsNotedOnlyForPixelsPaintedOverWhole) {
    const CoverCase& c = GetParam();
    FrameBuffer frame(kLayersWidth, kLayersHeight);
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(kLayersWidth) * kLayersHeight, 1);
    ClipArea clip;
    if (c.masked) clip.mask = &mask;
    DrawList list;
    frame.Record(&list);
    Rasterizer(frame).Draw(c.triangles, c.image, clip);
    ASSERT_EQ(list.parts().size(), 1u);
    const ClipArea& got = list.parts()[0].cover;
    EXPECT_TRUE(got.x0 == c.cover.x0 && got.y0 == c.cover.y0 && got.x1 == c.cover.x1 && got.y1 == c.cover.y1)
        << got.x0 << "," << got.y0 << "," << got.x1 << "," << got.y1;
}

const Color kWhite = Color::white();

INSTANTIATE_TEST_SUITE_P(
    Draws, OpaqueCoverTest,
    testing::Values(
        CoverCase{"OpaqueColour", UprightQuad(10, 20, 50, 60, {1, 0, 0, 1}), nullptr, false, {10, 20, 50, 60}},
        // Pixel centres on the edges are left out; those a hundredth of a pixel in are kept.
        CoverCase{"OnPixelCentres", UprightQuad(10.5f, 20.5f, 50.5f, 60.5f, kWhite), nullptr, false, {11, 21, 50, 60}},
        CoverCase{"JustInsidePixelCentres",
                  UprightQuad(10.48f, 20.48f, 50.52f, 60.52f, kWhite),
                  nullptr,
                  false,
                  {10, 20, 51, 61}},
        CoverCase{"BeyondTheFrame", UprightQuad(-30, -10, 500, 60, kWhite), nullptr, false, {0, 0, kLayersWidth, 60}},
        // A colour that rounds to full alpha is stored as it is; a picture's tint must be whole.
        CoverCase{
            "AlmostOpaqueColour", UprightQuad(10, 20, 50, 60, {1, 1, 1, 0.999f}), nullptr, false, {10, 20, 50, 60}},
        CoverCase{"TranslucentColour", UprightQuad(10, 20, 50, 60, {1, 1, 1, 0.99f})},
        CoverCase{"OpaquePicture", UprightQuad(10, 20, 50, 60, {0.5f, 0.7f, 1, 1}), &kOpaque, false, {10, 20, 50, 60}},
        CoverCase{"OpaquePictureAlmostOpaqueTint", UprightQuad(10, 20, 50, 60, {1, 1, 1, 0.999f}), &kOpaque},
        CoverCase{"PictureTintBrighterThanWhite", UprightQuad(10, 20, 50, 60, {1.5f, 1, 1, 1}), &kOpaque},
        CoverCase{"PictureWithAClearTexel", UprightQuad(10, 20, 50, 60, kWhite), &kNotOpaque},
        // Soft edges: the pixels whose taps all lie in the opaque block, a texel to spare (the
        // texel coordinates 2 to 6 across, 2 to 4 up, here 21.1 to 38.9 and 34.3 to 45.7).
        CoverCase{"SoftEdgedPicture", UprightQuad(10, 20, 50, 60, kWhite), &kSoftEdged, false, {21, 34, 39, 46}},
        CoverCase{"SoftEdgedPictureMirrored",
                  [] {
                      auto q = UprightQuad(10, 20, 50, 60, kWhite);
                      for (RenderVertex& v : q) v.uv.x = 1 - v.uv.x;
                      return q;
                  }(),
                  &kSoftEdged,
                  false,
                  {21, 34, 39, 46}},
        CoverCase{"SoftEdgedPictureTurned", UprightQuad(10, 20, 50, 60, kWhite, 0.5f), &kSoftEdged},
        CoverCase{"SoftEdgedPictureTranslucentTint", UprightQuad(10, 20, 50, 60, {1, 1, 1, 0.9f}), &kSoftEdged},
        // The picture's texels turned a quarter on the rectangle: u runs up, not across.
        CoverCase{"SoftEdgedPictureUvTurned",
                  [] {
                      auto q = UprightQuad(10, 20, 50, 60, kWhite);
                      for (RenderVertex& v : q) v.uv = {v.uv.y, 1 - v.uv.x};
                      return q;
                  }(),
                  &kSoftEdged},
        CoverCase{"UnderAMask", UprightQuad(10, 20, 50, 60, kWhite), nullptr, true},
        CoverCase{"Turned", UprightQuad(10, 20, 50, 60, kWhite, 0.5f)},
        CoverCase{"OnlyPixelCentresOnItsEdge", UprightQuad(10, 20, 10.5f, 60, kWhite)},
        CoverCase{"VertexColours",
                  [] {
                      auto q = UprightQuad(10, 20, 50, 60, kWhite);
                      q[2].color = q[4].color = {0, 0, 1, 1};
                      return q;
                  }()},
        // Both triangles leave out the same corner: half the rectangle is not drawn.
        CoverCase{"OneHalfTwice",
                  [] {
                      auto q = UprightQuad(10, 20, 50, 60, kWhite);
                      q[3] = q[0], q[4] = q[1], q[5] = q[2];
                      return q;
                  }()},
        // Of a sliced picture's quads, the largest.
        CoverCase{"LargestOfThree",
                  [] {
                      auto q = UprightQuad(0, 0, 10, 10, kWhite);
                      for (const auto& more : {UprightQuad(10, 0, 70, 50, kWhite), UprightQuad(70, 0, 80, 10, kWhite)})
                          q.insert(q.end(), more.begin(), more.end());
                      return q;
                  }(),
                  nullptr,
                  false,
                  {10, 0, 70, 50}}),
    [](const testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

// What the layers draw from, kept while a list of them may be drawn again: the masks they
// draw through (stripes, and a shape that the layers cover) and a glyph.
struct LayerInputs {
    std::vector<std::uint8_t> stripes;
    std::vector<std::uint8_t> shape;
    GlyphBitmap glyph{20, 12, 0, 0, {}};
    LayerInputs() : stripes(static_cast<std::size_t>(kLayersWidth) * kLayersHeight), shape(stripes.size(), 1) {
        for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = (i / 3) % 2;
        for (int i = 0; i < 20 * 12; ++i) glyph.coverage.push_back(static_cast<std::uint8_t>(i * 29));
    }
};

// Draws of every kind, in the order the frame draws them; the later ones paint parts of
// the earlier over whole.
void DrawLayers(FrameBuffer& frame, LayerInputs& inputs) {
    Rasterizer r(frame);
    ClipArea masked;
    masked.mask = &inputs.stripes;
    const GlyphBitmap& glyph = inputs.glyph;
    frame.Fill(0, 0, kLayersWidth, kLayersHeight, Color32(0, 0, 0, 255));
    r.Draw(UprightQuad(3.3f, 4.6f, 117.2f, 85.1f, kWhite), &kNotOpaque, {});
    r.Draw(UprightQuad(10, 10, 60, 50, {0.9f, 0.8f, 0.4f, 0.6f}), nullptr, {});
    r.Draw(UprightQuad(20.7f, 15.2f, 100.1f, 70.9f, {1, 0.5f, 1, 0.8f}), &kOpaque, masked);
    r.DrawGlyph(glyph, 30, 60, {0.2f, 0.3f, 1, 1}, {});
    r.Draw(UprightQuad(40, 5, 80, 30, {1, 1, 1, 0.5f}), &kOpaque, {5, 5, 70, 80});
    // A soft-edged picture over much of them, its opaque block hiding what lies below.
    r.Draw(UprightQuad(5.2f, 3.7f, 104.6f, 80.3f, {0.9f, 0.9f, 1, 1}), &kSoftEdged, {});
    // The opaque ones, of each kind.
    r.Draw(UprightQuad(25.5f, 20.5f, 55.5f, 65.5f, {0.3f, 0.6f, 0.9f, 1}), &kOpaque, {});
    frame.Fill(60, 40, 110, 80, Color32(10, 200, 30, 255));
    r.Draw(UprightQuad(0, 0, 35, 30, {0.7f, 0.1f, 0.1f, 1}), nullptr, {});
    r.Draw(UprightQuad(62, 8, 115, 36, kWhite), &kOpaque, {0, 0, 100, 90});
    r.DrawGlyph(glyph, 50, 50, {1, 1, 1, 0.7f}, {});
    // A shape cleared and covered within its rectangle, then drawn through.
    const ClipArea box{15, 10, 90, 70};
    frame.ClearMask(inputs.shape, box);
    r.Cover(UprightQuad(30, 20, 70, 55, kWhite, 3), &kNotOpaque, box, inputs.shape);
    ClipArea shaped = box;
    shaped.mask = &inputs.shape;
    r.Draw(UprightQuad(0, 0, kLayersWidth, kLayersHeight, {0.2f, 0.9f, 0.5f, 0.9f}), nullptr, shaped);
}

// The layers drawn straight, and recorded into a list with the occlusion it gives.
class LayersTest : public testing::Test {
protected:
    LayersTest() {
        everything.BeginPass();
        DrawLayers(everything, inputs);
        frame.Record(&list);
        frame.BeginPass();
        DrawLayers(frame, inputs);
        frame.Record(nullptr);
        occlusion.Build(list.parts());
        frame.Occlude(&occlusion);
    }

    LayerInputs inputs;
    FrameBuffer everything{kLayersWidth, kLayersHeight};
    FrameBuffer frame{kLayersWidth, kLayersHeight};
    DrawList list;
    Occlusion occlusion;
};

TEST_F(LayersTest, DrawnWithOcclusionGiveThePixelsOfDrawingEverything) {
    // Some pixels of the first six draws are left alone, the first two's almost all.
    for (uint32_t draw = 0; draw < 6; ++draw) EXPECT_FALSE(frame.Hidden(draw).empty()) << draw;
    frame.BeginPass();
    DrawLayers(frame, inputs);
    for (int y = 0; y < kLayersHeight; ++y)
        for (int x = 0; x < kLayersWidth; ++x)
            ASSERT_EQ(frame.GetPixel(x, y), everything.GetPixel(x, y)) << x << "," << y;
}

// The list drawn again with the occlusion: in whole, the pixels of drawing everything;
// limited to an area, those pixels there and none elsewhere.
TEST_F(LayersTest, DrawnAgainFromTheirListGiveThePixelsOfDrawingEverythingWhereLimited) {
    const Color32 untouched(1, 2, 3, 4);
    for (const ClipArea area : {ClipArea{0, 0, kLayersWidth, kLayersHeight}, ClipArea{22, 17, 64, 58}}) {
        inputs = LayerInputs();
        frame.Clear(untouched);
        frame.Limit(area);
        list.Replay(frame);
        for (int y = 0; y < kLayersHeight; ++y)
            for (int x = 0; x < kLayersWidth; ++x) {
                const bool inside = x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1;
                ASSERT_EQ(frame.GetPixel(x, y), inside ? everything.GetPixel(x, y) : untouched)
                    << x << "," << y << " in " << area.x0 << "," << area.y0;
            }
    }
}

} // namespace
