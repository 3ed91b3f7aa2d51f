#include "engine/render/TexturedSpan.h"

#include "engine/render/TintedBlend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Texel coordinates carry 32 fractional bits; the filter weighs neighbours in 4,096ths.
constexpr int kFraction = 32;
constexpr int kWeightBits = 12;
constexpr uint32_t kWeightOne = 1u << kWeightBits;
// Past these (in texels) whole numbers of 64 bits would not hold a run's coordinates.
constexpr double kMaxTexel = static_cast<double>(1 << 28);

// A coordinate rounded to the filter's steps: the texel at or before it, and the
// weight of the one after.
struct Tap {
    int64_t texel;
    uint32_t weight;
};

Tap TapAt(int64_t fixed) {
    const int64_t rounded = fixed + (int64_t{1} << (kFraction - kWeightBits - 1));
    return {rounded >> kFraction, static_cast<uint32_t>((rounded >> (kFraction - kWeightBits)) & (kWeightOne - 1))};
}

template <bool Repeat>
int32_t Wrap(int64_t i, int32_t n) {
    if constexpr (Repeat) {
        const int64_t m = i % n;
        return static_cast<int32_t>(m < 0 ? m + n : m);
    } else {
        return static_cast<int32_t>(std::clamp<int64_t>(i, 0, n - 1));
    }
}

WideColour Widen(Color32 c) { return WideColour{uint32_t{c.r}, uint32_t{c.g}, uint32_t{c.b}, uint32_t{c.a}} << 16; }

template <bool Repeat>
WideColour Bilinear(const SampledImage& image, int64_t x, int64_t y) {
    const Tap tx = TapAt(x), ty = TapAt(y);
    const int32_t x0 = Wrap<Repeat>(tx.texel, image.width), x1 = Wrap<Repeat>(tx.texel + 1, image.width);
    const Color32* row0 = image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel, image.height)) * image.width;
    const Color32* row1 =
        image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel + 1, image.height)) * image.width;
    const Color32 &p00 = row0[x0], &p10 = row0[x1], &p01 = row1[x0], &p11 = row1[x1];
    const uint32_t fx = tx.weight, gx = kWeightOne - fx, fy = ty.weight, gy = kWeightOne - fy;
    // At most 255 × 4,096² in all: it fits 32 bits.
    auto mix = [&](std::uint8_t Color32::*channel) {
        const uint32_t below = p00.*channel * gx + p10.*channel * fx, above = p01.*channel * gx + p11.*channel * fx;
        return (below * gy + above * fy + 128) >> 8;
    };
    return WideColour{mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
}

template <bool Repeat>
void Filtered(WideColour* out, int32_t n, const SampledImage& image, TexelWalk walk) {
    for (int32_t k = 0; k < n; ++k, walk.x += walk.dx, walk.y += walk.dy)
        out[k] = Bilinear<Repeat>(image, walk.x, walk.y);
}

// A run along one texel row (no step in y): the two texture rows it samples are mixed
// column by column once (in 4,096ths), then each pixel mixes two columns, all four
// channels at once. The same sums as Bilinear, in another order, so the same results.
template <bool Repeat>
void AlongRow(WideColour* out, int32_t n, const SampledImage& image, TexelWalk walk, int64_t first, int64_t last) {
    thread_local std::vector<WideColour> columns;
    const Tap ty = TapAt(walk.y);
    const Color32* row0 = image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel, image.height)) * image.width;
    const Color32* row1 =
        image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel + 1, image.height)) * image.width;
    const uint32_t fy = ty.weight, gy = kWeightOne - fy;
    columns.resize(static_cast<std::size_t>(last - first + 2));
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int32_t x = Wrap<Repeat>(first + static_cast<int64_t>(k), image.width);
        const Color32 &below = row0[x], &above = row1[x];
        columns[k] = WideColour{below.r * gy + above.r * fy, below.g * gy + above.g * fy, below.b * gy + above.b * fy,
                                below.a * gy + above.a * fy};
    }
    for (int32_t k = 0; k < n; ++k, walk.x += walk.dx) {
        const Tap tx = TapAt(walk.x);
        const WideColour left = columns[static_cast<std::size_t>(tx.texel - first)];
        const WideColour right = columns[static_cast<std::size_t>(tx.texel - first) + 1];
        // left × (4,096 − f) + right × f, written with one product: it wraps below zero on
        // the way but the sum itself fits 32 bits, so it comes out exact.
        out[k] = ((left << kWeightBits) + (right - left) * tx.weight + 128) >> 8;
    }
}

// A run along one texel row that covers more texels than pixels (a picture drawn
// smaller): the two texture rows and their weights are found once for the run.
template <bool Repeat>
void AcrossRow(WideColour* out, int32_t n, const SampledImage& image, TexelWalk walk) {
    const Tap ty = TapAt(walk.y);
    const Color32* row0 = image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel, image.height)) * image.width;
    const Color32* row1 =
        image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel + 1, image.height)) * image.width;
    const uint32_t fy = ty.weight, gy = kWeightOne - fy;
    for (int32_t k = 0; k < n; ++k, walk.x += walk.dx) {
        const Tap tx = TapAt(walk.x);
        const int32_t x0 = Wrap<Repeat>(tx.texel, image.width), x1 = Wrap<Repeat>(tx.texel + 1, image.width);
        const Color32 &p00 = row0[x0], &p10 = row0[x1], &p01 = row1[x0], &p11 = row1[x1];
        const uint32_t fx = tx.weight, gx = kWeightOne - fx;
        auto mix = [&](std::uint8_t Color32::*channel) {
            const uint32_t left = p00.*channel * gy + p01.*channel * fy, right = p10.*channel * gy + p11.*channel * fy;
            return (left * gx + right * fx + 128) >> 8;
        };
        out[k] = WideColour{mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
    }
}

template <bool Repeat>
void Sampled(WideColour* out, int32_t n, const SampledImage& image, const TexelWalk& walk, Tap start, Tap end) {
    const int64_t first = std::min(start.texel, end.texel), last = std::max(start.texel, end.texel);
    if (walk.dy != 0) Filtered<Repeat>(out, n, image, walk);
    else if (last - first <= n) AlongRow<Repeat>(out, n, image, walk, first, last);
    else AcrossRow<Repeat>(out, n, image, walk);
}

// Where a run of n pixels meets texel centres one to one along a texel row, inside the
// picture: both ends on centres, one texel apart a pixel; then every pixel between them is
// on a centre too, and its filter weighs its texel alone. The run's first texel, if so.
const Color32* OneToOne(const SampledImage& image, const TexelWalk& walk, int32_t n) {
    const Tap x0 = TapAt(walk.x), y0 = TapAt(walk.y);
    const Tap x1 = TapAt(walk.x + walk.dx * (n - 1)), y1 = TapAt(walk.y + walk.dy * (n - 1));
    const bool oneToOne = x0.weight == 0 && x1.weight == 0 && y0.weight == 0 && y1.weight == 0 &&
                          x1.texel - x0.texel == n - 1 && y1.texel == y0.texel && x0.texel >= 0 &&
                          x1.texel < image.width && y0.texel >= 0 && y0.texel < image.height;
    return oneToOne ? image.texels + static_cast<std::size_t>(y0.texel) * image.width + x0.texel : nullptr;
}

} // namespace

std::optional<TexelWalk> TexelWalk::Of(const SampledImage& image, Vector2 uv, Vector2 step, int32_t pixels) {
    const double w = image.width, h = image.height;
    const double x = uv.x * w - 0.5, y = uv.y * h - 0.5, dx = step.x * w, dy = step.y * h;
    const double n = std::max(pixels, 1);
    // Written so that a coordinate that is not a number fails too.
    if (!(std::fabs(x) < kMaxTexel && std::fabs(y) < kMaxTexel && std::fabs(dx) * n < kMaxTexel &&
          std::fabs(dy) * n < kMaxTexel))
        return std::nullopt;
    // Times a power of two, exactly.
    constexpr double kOne = static_cast<double>(int64_t{1} << kFraction);
    auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * kOne)); };
    return TexelWalk{fixed(x), fixed(y), fixed(dx), fixed(dy)};
}

std::optional<FixedTint> FixedTint::Of(Color color) {
    for (float v : {color.r, color.g, color.b, color.a})
        if (!(v >= 0.0f && v <= 1.0f)) return std::nullopt;
    auto fixed = [](float v) { return static_cast<uint32_t>(std::lround(v * 65536.0f)); };
    return FixedTint{fixed(color.r), fixed(color.g), fixed(color.b), fixed(color.a),
                     color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f};
}

void SampleTexturedSpan(WideColour* out, int32_t n, const SampledImage& image, const TexelWalk& walk) {
    if (n <= 0) return;
    if (const Color32* texels = OneToOne(image, walk, n)) {
        for (int32_t k = 0; k < n; ++k) out[k] = Widen(texels[k]);
        return;
    }
    const Tap start = TapAt(walk.x), end = TapAt(walk.x + walk.dx * (n - 1));
    if (image.repeat) Sampled<true>(out, n, image, walk, start, end);
    else Sampled<false>(out, n, image, walk, start, end);
}

void DrawTexturedSpan(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
                      const TexelWalk& walk, const FixedTint& tint) {
    const int32_t n = to - from;
    if (n <= 0) return;
    if (const Color32* texels = OneToOne(image, walk, n); texels && tint.white && image.opaque && !allowed) {
        std::copy(texels, texels + n, row + from);
        return;
    }
    thread_local std::vector<WideColour> colours;
    colours.resize(static_cast<std::size_t>(n));
    SampleTexturedSpan(colours.data(), n, image, walk);
    BlendTintedRun(row + from, allowed ? allowed + from : nullptr, colours.data(), n, tint);
}

} // namespace engine
