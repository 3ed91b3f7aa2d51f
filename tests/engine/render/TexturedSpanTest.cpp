/*
 * Draws a small picture into pixels that already hold a known gradient and compares the resulting
 * bytes with a reference. One parameterised test sends a quad through Rasterizer::Draw, then walks
 * the whole frame, maps every pixel centre back into the quad and blends image.Sample over the
 * gradient in floating point. The other calls DrawTexturedSpan twice on copies of a single row,
 * with walks that differ only in their step in y, and wants equal bytes. Both take their texels
 * from Texels and their starting pixels from Background, so a run gives the same input every time.
 */
#include "engine/math/Rect.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TexturedSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A quad drawn with a picture: its lower-left corner on the screen, the screen vectors
// along which the picture's u and v run, the part of the picture it shows and its tint.
struct QuadCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    std::string name;
    // The corner where s and t are both 0. With a negative alongU it is the right-hand one:
    // "Mirrored" starts at x = 100 and runs back to 48.
    Vector2 origin;
    Vector2 alongU;
    Vector2 alongV;
    // Position and size in fractions of the picture. Values outside 0..1 are meant: {-1, 0, 3, 2}
    // runs u from -1 to 2 and v from 0 to 2.
    Rect uv{0, 0, 1, 1};
    Color tint = Color::white();
    bool repeat = false;
    // Half-open as the test reads it: x0 and y0 are inside, x1 and y1 are not.
    ClipArea clip{};
    // A flag rather than a pointer in clip, because the mask itself is built in the test body and
    // lives only there.
    bool checkeredMask = false;
    // Whether the picture's texels must arrive as they are, not merely within a step.
    bool exact = false;
    // A picture of one colour, which draws as a plain colour.
    bool oneColour = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const QuadCase& q, std::ostream* os) { *os << q.name; }

// Texels of every colour and alpha, opaque and clear ones among them, none like its neighbour.
std::vector<Color32> Texels(int w, int h) {
    std::vector<Color32> texels;
    // A fixed seed, so the picture is the same in every run. The unsigned multiplication wraps by
    // definition.
    unsigned seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, since the lowest bits of such a generator repeat after very few
        // steps.
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (int i = 0; i < w * h; ++i) {
        // Declarators are evaluated in order, so the four draws always land in the same channels.
        const std::uint8_t r = next(), g = next(), b = next(), pick = next();
        // Of the 256 values of pick, 96 give an opaque texel and 32 a clear one; the rest draw one
        // more byte for the alpha.
        texels.push_back({r, g, b, pick < 96 ? std::uint8_t{255} : pick < 128 ? std::uint8_t{0} : next()});
    }
    return texels;
}

// What the frame held before: a gradient, partly transparent.
Color32 Background(int x, int y) {
    // The alpha stays in 120..255, so no pixel starts clear: at (100, 60) it is 120 + 160 % 136 =
    // 144. Red and green stay below 255 because x < kWidth and y < kHeight.
    return {static_cast<std::uint8_t>(x * 255 / kWidth), static_cast<std::uint8_t>(y * 255 / kHeight), 90,
            static_cast<std::uint8_t>(120 + (x + y) % 136)};
}

// Rounds to the nearest byte after clamping: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The exact blend: the picture's filtered colour times the tint, straight alpha, in floating point.
Color32 Expected(Color32 dst, Color c) {
    // Only the alpha is clamped before the blend. A colour channel above 1 keeps its full weight
    // here and is cut off in ToByte, after the background has been added.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    if (a <= 0.0f) return dst;
    return {ToByte(c.r * a + dst.r / 255.0f * (1 - a)), ToByte(c.g * a + dst.g / 255.0f * (1 - a)),
            ToByte(c.b * a + dst.b / 255.0f * (1 - a)), ToByte(a + dst.a / 255.0f * (1 - a))};
}

class TexturedSpanTest : public testing::TestWithParam<QuadCase> {};

TEST_P(TexturedSpanTest, DrawsThePixelsOfTheExactFilterWithinOneStep) {
    const QuadCase& q = GetParam();
    const std::vector<Color32> texels =
        q.oneColour ? std::vector<Color32>(13 * 9, Color32(200, 100, 50, 180)) : Texels(13, 9);
    // Built from a pointer into texels, which therefore has to stay alive and unresized until the
    // last Sample below.
    SampledImage image{texels.data(), 13, 9, q.repeat};
    FrameBuffer frame(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) frame.At(x, y) = Background(x, y);
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(kWidth) * kHeight);
    // One byte a pixel, row by row, in cells 3 wide and 2 high. Nonzero lets the pixel through.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) mask[static_cast<std::size_t>(y) * kWidth + x] = (x / 3 + y / 2) % 2;
    // A copy, because the parameter is const and the mask pointer refers to a local vector.
    ClipArea clip = q.clip;
    if (q.checkeredMask) clip.mask = &mask;

    // Position and uv follow the same s and t, which is what lets the loop below recover the uv
    // from a pixel's place.
    auto corner = [&](float s, float t) {
        return RenderVertex{
            {q.origin.x + q.alongU.x * s + q.alongV.x * t, q.origin.y + q.alongU.y * s + q.alongV.y * t, 0},
            {q.uv.x + q.uv.width * s, q.uv.y + q.uv.height * t},
            q.tint};
    };
    const RenderVertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    // The triangles share the diagonal from a to c. Pixels on it count as inside, so a gap or a
    // double blend there shows up: in the 13 × 9 quad at (20, 30), the centre (26.5, 34.5) has s =
    // t = 0.5.
    const std::vector<RenderVertex> triangles{a, b, c, a, c, d};
    Rasterizer(frame).Draw(triangles, &image, clip);

    // Each pixel centre in the quad's own coordinates (s, t): inside when both lie in 0..1.
    const float det = q.alongU.x * q.alongV.y - q.alongU.y * q.alongV.x;
    int drawn = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Solves p = alongU * s + alongV * t by Cramer's rule, so the two vectors must not be
            // parallel. For the 13 × 9 quad at (20, 30), det is 117 and pixel (20, 30) gives s =
            // 0.5 * 9 / 117 = 0.5 / 13. A mirrored quad has a negative det, which cancels out.
            const float px = x + 0.5f - q.origin.x, py = y + 0.5f - q.origin.y;
            const float s = (px * q.alongV.y - py * q.alongV.x) / det, t = (q.alongU.x * py - q.alongU.y * px) / det;
            // Measured in s and t, not pixels: about 0.15 pixel across a quad 150.7 wide. Centres
            // in the band between inside and outside are not judged, as in "HalfAPixelOff", where
            // some lie exactly on the edge.
            const float margin = 1e-3f;
            const bool inside = s > margin && s < 1 - margin && t > margin && t < 1 - margin;
            const bool outside = s < -margin || s > 1 + margin || t < -margin || t > 1 + margin;
            const bool allowed = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1 &&
                                 (!clip.mask || mask[static_cast<std::size_t>(y) * kWidth + x]);
            const Color32 got = frame.GetPixel(x, y);
            // Tested before the edge rule, so a clipped or masked pixel must keep its exact bytes
            // even when it lies on an edge.
            if (outside || !allowed) {
                ASSERT_EQ(got, Background(x, y)) << "an undrawn pixel changed at " << x << "," << y;
                continue;
            }
            if (!inside) continue; // on an edge: either side may own it
            // The filter's reference is Sample itself, so this checks that drawing agrees with
            // Sample.
            const Color texel = image.Sample({q.uv.x + q.uv.width * s, q.uv.y + q.uv.height * t});
            const Color32 want = Expected(Background(x, y), q.tint * texel);
            // The bytes promote to int, so a difference may be negative.
            const int diffs[4] = {got.r - want.r, got.g - want.g, got.b - want.b, got.a - want.a};
            for (int k = 0; k < 4; ++k) {
                const int diff = std::abs(diffs[k]);
                worst = std::max(worst, diff);
                ASSERT_LE(diff, q.exact ? 0 : 1) << "channel " << k << " at " << x << "," << y;
            }
            ++drawn;
        }
    // Guards against a loop that compared nothing. The smallest case,
    // "OneToOneClippedByARectangle", leaves 5 × 3 = 15 pixels.
    EXPECT_GE(drawn, 15);
    // Reached only when no ASSERT above has returned early, so a recorded value is at most 1.
    RecordProperty("worst", worst);
}

// Turns counter-clockwise with y up: {60, 0} by 33 degrees becomes about {50.3, 32.7}. Both sides
// of a quad need the same angle to stay at right angles.
Vector2 Turned(Vector2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The picture is 13 × 9 texels.
INSTANTIATE_TEST_SUITE_P(
    ScalesTintsAlphasAndClips, TexturedSpanTest,
    testing::Values(
        QuadCase{.name = "OneToOneUntinted", .origin = {20, 30}, .alongU = {13, 0}, .alongV = {0, 9}, .exact = true},
        QuadCase{.name = "OneToOnePartOfThePicture",
                 .origin = {20, 30},
                 .alongU = {5, 0},
                 .alongV = {0, 4},
                 .uv = {4 / 13.0f, 3 / 9.0f, 5 / 13.0f, 4 / 9.0f},
                 .exact = true},
        QuadCase{.name = "OneToOneTinted",
                 .origin = {20, 30},
                 .alongU = {13, 0},
                 .alongV = {0, 9},
                 .tint = {0.9f, 0.5f, 0.25f, 0.7f}},
        QuadCase{.name = "OneToOneWithTheAlphaOfATint",
                 .origin = {20, 30},
                 .alongU = {13, 0},
                 .alongV = {0, 9},
                 .tint = {1, 1, 1, 0.5f}},
        QuadCase{.name = "HalfAPixelOff", .origin = {20.5f, 30.5f}, .alongU = {13, 0}, .alongV = {0, 9}},
        QuadCase{.name = "ATenThousandthLarger", .origin = {20, 30}, .alongU = {13.0013f, 0}, .alongV = {0, 9.0009f}},
        QuadCase{.name = "Enlarged", .origin = {3.3f, 7.1f}, .alongU = {150.7f, 0}, .alongV = {0, 104.3f}},
        QuadCase{.name = "Shrunk", .origin = {40.2f, 50.6f}, .alongU = {7.3f, 0}, .alongV = {0, 5.9f}},
        QuadCase{.name = "TurnedAndEnlarged",
                 .origin = {80, 10},
                 .alongU = Turned({60, 0}, 33),
                 .alongV = Turned({0, 50}, 33),
                 .tint = {0.6f, 1, 0.8f, 0.9f}},
        QuadCase{.name = "Mirrored", .origin = {100, 20}, .alongU = {-52, 0}, .alongV = {0, 36}},
        QuadCase{.name = "RepeatedThreeTimes",
                 .origin = {10, 10},
                 .alongU = {117.4f, 0},
                 .alongV = {0, 80},
                 .uv = {-1, 0, 3, 2},
                 .repeat = true},
        QuadCase{.name = "ClampedBeyondItsEdges",
                 .origin = {10, 10},
                 .alongU = {100, 0},
                 .alongV = {0, 70},
                 .uv = {-0.3f, -0.2f, 1.6f, 1.4f}},
        QuadCase{.name = "ClippedByARectangle",
                 .origin = {3.3f, 7.1f},
                 .alongU = {150.7f, 0},
                 .alongV = {0, 104.3f},
                 .clip = {30, 20, 95, 71}},
        QuadCase{.name = "OneToOneClippedByARectangle",
                 .origin = {20, 30},
                 .alongU = {13, 0},
                 .alongV = {0, 9},
                 .clip = {24, 33, 29, 36},
                 .exact = true},
        QuadCase{.name = "ClippedByAStencil",
                 .origin = {3.3f, 7.1f},
                 .alongU = {150.7f, 0},
                 .alongV = {0, 104.3f},
                 .tint = {1, 0.7f, 0.7f, 0.8f},
                 .checkeredMask = true},
        QuadCase{.name = "OneToOneUnderAStencil",
                 .origin = {20, 30},
                 .alongU = {13, 0},
                 .alongV = {0, 9},
                 .checkeredMask = true,
                 .exact = true},
        QuadCase{.name = "AlmostClear",
                 .origin = {3.3f, 7.1f},
                 .alongU = {150.7f, 0},
                 .alongV = {0, 104.3f},
                 .tint = {1, 1, 1, 0.003f}},
        QuadCase{.name = "Clear",
                 .origin = {3.3f, 7.1f},
                 .alongU = {150.7f, 0},
                 .alongV = {0, 104.3f},
                 .tint = {1, 1, 1, 0}},
        QuadCase{.name = "OneColourEnlargedAndTinted",
                 .origin = {3.3f, 7.1f},
                 .alongU = {150.7f, 0},
                 .alongV = {0, 104.3f},
                 .tint = {0.5f, 1, 0.8f, 0.9f},
                 .oneColour = true},
        QuadCase{.name = "OneColourTurnedUnderAStencil",
                 .origin = {80, 10},
                 .alongU = Turned({60, 0}, 33),
                 .alongV = Turned({0, 50}, 33),
                 .checkeredMask = true,
                 .oneColour = true},
        // Channels beyond 1 keep the floating-point blend.
        QuadCase{.name = "TintBrighterThanWhite",
                 .origin = {3.3f, 7.1f},
                 .alongU = {150.7f, 0},
                 .alongV = {0, 104.3f},
                 .tint = {1.6f, 0.5f, 1, 1}}),
    [](const testing::TestParamInfo<QuadCase>& info) { return info.param.name; });

// A run along one texel row, drawn by the row's own path and by the general filter, pixel
// by pixel: a step in y of 2^-32 texel changes no tap over the run, but leaves the row path.
struct RowCase {
    std::string name;
    double start; // the texel x at the run's first pixel centre
    double step;  // texels a pixel
    Color tint = Color::white();
    bool repeat = false;
    bool masked = false;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class TexelRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(TexelRowTest, DrawsTheBytesOfTheGeneralFilter) {
    const RowCase& c = GetParam();
    const std::vector<Color32> texels = Texels(64, 9);
    const SampledImage image{texels.data(), 64, 9, c.repeat};
    // Fixed point with 32 fractional bits: 0.125 becomes 2^29 and -0.5 becomes -2^31. Whole texels
    // take the bits above, hence the 64-bit result.
    auto fixed = [](double v) { return static_cast<int64_t>(std::llround(std::ldexp(v, 32))); };
    const TexelWalk along{fixed(c.start), fixed(2.3), fixed(c.step), 0};
    TexelWalk general = along;
    // Under a hundred such steps move y by less than 100 / 2^32 texel, and 2.3 lies well away from
    // a whole texel, so both walks read the same two rows.
    general.dy = 1;
    std::vector<std::uint8_t> mask(100);
    for (std::size_t x = 0; x < mask.size(); ++x) mask[x] = x % 3 != 0;
    std::vector<Color32> row, expected;
    for (int x = 0; x < 100; ++x) row.push_back(Background(x, 5));
    // Copied before either call draws, so both blend over the same pixels.
    expected = row;
    // Dereferenced without a check, so a case's tint must be one that FixedTint can hold; those
    // below keep their channels within 0..1.
    const FixedTint tint = *FixedTint::Of(c.tint);
    DrawTexturedSpan(row.data(), c.masked ? mask.data() : nullptr, 3, 97, image, along, tint);
    DrawTexturedSpan(expected.data(), c.masked ? mask.data() : nullptr, 3, 97, image, general, tint);
    EXPECT_EQ(row, expected);
    // Equal rows would also result if neither call drew. Pixel 50 is let through by the mask as
    // well, since 50 % 3 is 2.
    EXPECT_NE(row[50], Background(50, 5));
}

// The values fill RowCase in order, so a case that sets repeat or masked must spell out the white
// tint first. Steps are signed: over ninety pixels "Mirrored" walks back from 62.4 to about 5.6,
// while "Shrunk" reaches 117.1, far past the 64 texels of the row.
INSTANTIATE_TEST_SUITE_P(ScalesTintsAndMasks, TexelRowTest,
                         testing::Values(RowCase{"EnlargedEightTimes", 0.37, 0.125},
                                         RowCase{"EnlargedNearlyFiveTimes", 0.1, 0.213},
                                         RowCase{"EnlargedTwice", -0.5, 0.5}, RowCase{"AlmostOneToOne", 0.25, 0.999},
                                         RowCase{"Mirrored", 62.4, -0.631}, RowCase{"Shrunk", 0.1, 1.3},
                                         RowCase{"ShrunkAndRepeated", 0.1, 1.7, Color::white(), true},
                                         RowCase{"Tinted", 1.1, 0.17, {0.9f, 0.5f, 0.25f, 0.7f}},
                                         RowCase{"HalfTheAlpha", 1.1, 0.17, {1, 1, 1, 0.5f}},
                                         RowCase{"RepeatedBeyondItsEdges", -17.2, 0.6, Color::white(), true},
                                         RowCase{"ClampedBeyondItsEdges", -3.2, 0.73},
                                         RowCase{"UnderAMask", 0.6, 0.3, Color::white(), false, true}),
                         [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

} // namespace
