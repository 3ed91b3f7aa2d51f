#include "engine/render/TexturedSpan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Texel coordinates carry 32 fractional bits; the filter weighs neighbours in 4,096ths.
constexpr int kFraction = 32;
constexpr int kWeightBits = 12;
constexpr uint32_t kWeightOne = 1u << kWeightBits;
// Past these (in texels) whole numbers of 64 bits would not hold a run's coordinates.
constexpr double kMaxTexel = static_cast<double>(1 << 28);
// A channel at full strength, in 65,536ths of a step.
constexpr uint64_t kFull = 255ull << 16;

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

// A colour with each channel in 65,536ths of a step (0 to 255 × 65,536).
struct Wide {
    uint32_t r, g, b, a;
};

Wide Widen(Color32 c) { return {uint32_t{c.r} << 16, uint32_t{c.g} << 16, uint32_t{c.b} << 16, uint32_t{c.a} << 16}; }

template <bool Repeat>
Wide Bilinear(const SampledImage& image, int64_t x, int64_t y) {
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
    return {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
}

// The tinted colour over the pixel, straight alpha, each result rounded to the nearest step.
[[gnu::always_inline]] inline void Blend(Color32& dst, Wide c, const FixedTint& tint) {
    if (!tint.white) {
        auto times = [](uint32_t v, uint32_t t) { return static_cast<uint32_t>((uint64_t{v} * t + 32768) >> 16); };
        c = {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, tint.a)};
    }
    if (c.a == 0) return;
    auto byte = [](uint64_t v) { return static_cast<std::uint8_t>(v); };
    if (c.a >= kFull) {
        dst = {byte((c.r + 32768) >> 16), byte((c.g + 32768) >> 16), byte((c.b + 32768) >> 16), 255};
        return;
    }
    const uint64_t a = c.a, keep = kFull - a;
    constexpr uint64_t scale = kFull << 16;
    auto mix = [&](uint32_t s, std::uint8_t d) { return byte((s * a + (d * keep << 16) + scale / 2) / scale); };
    dst.r = mix(c.r, dst.r);
    dst.g = mix(c.g, dst.g);
    dst.b = mix(c.b, dst.b);
    dst.a = byte((255 * a + dst.a * keep + kFull / 2) / kFull);
}

template <bool Repeat>
void Filtered(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
              TexelWalk walk, const FixedTint& tint) {
    for (int32_t x = from; x < to; ++x, walk.x += walk.dx, walk.y += walk.dy)
        if (!allowed || allowed[x]) Blend(row[x], Bilinear<Repeat>(image, walk.x, walk.y), tint);
}

// The four channels of a colour side by side, which the compiler keeps in one vector register.
using Lanes = uint32_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(4)));

// A run along one texel row (no step in y): the two texture rows it samples are mixed
// column by column once (in 4,096ths), then each pixel mixes two columns, all four
// channels at once. The same sums as Bilinear, in another order, so the same results.
template <bool Repeat>
void AlongRow(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
              TexelWalk walk, const FixedTint& tint, int64_t first, int64_t last) {
    thread_local std::vector<Lanes> columns;
    const Tap ty = TapAt(walk.y);
    const Color32* row0 = image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel, image.height)) * image.width;
    const Color32* row1 =
        image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel + 1, image.height)) * image.width;
    const uint32_t fy = ty.weight, gy = kWeightOne - fy;
    columns.resize(static_cast<std::size_t>(last - first + 2));
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int32_t x = Wrap<Repeat>(first + static_cast<int64_t>(k), image.width);
        const Color32 &below = row0[x], &above = row1[x];
        columns[k] = Lanes{below.r * gy + above.r * fy, below.g * gy + above.g * fy, below.b * gy + above.b * fy,
                           below.a * gy + above.a * fy};
    }
    for (int32_t x = from; x < to; ++x, walk.x += walk.dx) {
        if (allowed && !allowed[x]) continue;
        const Tap tx = TapAt(walk.x);
        const Lanes left = columns[static_cast<std::size_t>(tx.texel - first)];
        const Lanes right = columns[static_cast<std::size_t>(tx.texel - first) + 1];
        if ((left[3] | right[3]) == 0) continue; // clear all round: nothing to blend
        // left × (4,096 − f) + right × f, written with one product: it wraps below zero on
        // the way but the sum itself fits 32 bits, so it comes out exact.
        const Lanes c = ((left << kWeightBits) + (right - left) * tx.weight + 128) >> 8;
        if (tint.white && c[3] >= kFull) {
            // Opaque: each channel rounded to its byte, as Blend stores it.
            const LaneBytes bytes = __builtin_convertvector((c + 32768) >> 16, LaneBytes);
            std::memcpy(static_cast<void*>(&row[x]), &bytes, sizeof bytes);
            continue;
        }
        Blend(row[x], {c[0], c[1], c[2], c[3]}, tint);
    }
}

// A run along one texel row that covers more texels than pixels (a picture drawn
// smaller): the two texture rows and their weights are found once for the run.
template <bool Repeat>
void AcrossRow(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
               TexelWalk walk, const FixedTint& tint) {
    const Tap ty = TapAt(walk.y);
    const Color32* row0 = image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel, image.height)) * image.width;
    const Color32* row1 =
        image.texels + static_cast<std::size_t>(Wrap<Repeat>(ty.texel + 1, image.height)) * image.width;
    const uint32_t fy = ty.weight, gy = kWeightOne - fy;
    for (int32_t x = from; x < to; ++x, walk.x += walk.dx) {
        if (allowed && !allowed[x]) continue;
        const Tap tx = TapAt(walk.x);
        const int32_t x0 = Wrap<Repeat>(tx.texel, image.width), x1 = Wrap<Repeat>(tx.texel + 1, image.width);
        const Color32 &p00 = row0[x0], &p10 = row0[x1], &p01 = row1[x0], &p11 = row1[x1];
        if ((p00.a | p10.a | p01.a | p11.a) == 0) continue; // clear all round: nothing to blend
        const uint32_t fx = tx.weight, gx = kWeightOne - fx;
        auto mix = [&](std::uint8_t Color32::*channel) {
            const uint32_t left = p00.*channel * gy + p01.*channel * fy, right = p10.*channel * gy + p11.*channel * fy;
            return (left * gx + right * fx + 128) >> 8;
        };
        Blend(row[x], {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)}, tint);
    }
}

template <bool Repeat>
void Sampled(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
             const TexelWalk& walk, const FixedTint& tint, Tap start, Tap end) {
    const int64_t first = std::min(start.texel, end.texel), last = std::max(start.texel, end.texel);
    if (walk.dy != 0) Filtered<Repeat>(row, allowed, from, to, image, walk, tint);
    else if (last - first <= to - from) AlongRow<Repeat>(row, allowed, from, to, image, walk, tint, first, last);
    else AcrossRow<Repeat>(row, allowed, from, to, image, walk, tint);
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
    auto fixed = [](double v) { return static_cast<int64_t>(std::llround(std::ldexp(v, kFraction))); };
    return TexelWalk{fixed(x), fixed(y), fixed(dx), fixed(dy)};
}

std::optional<FixedTint> FixedTint::Of(Color color) {
    for (float v : {color.r, color.g, color.b, color.a})
        if (!(v >= 0.0f && v <= 1.0f)) return std::nullopt;
    auto fixed = [](float v) { return static_cast<uint32_t>(std::lround(v * 65536.0f)); };
    return FixedTint{fixed(color.r), fixed(color.g), fixed(color.b), fixed(color.a),
                     color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f};
}

void DrawTexturedSpan(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
                      const TexelWalk& walk, const FixedTint& tint) {
    const int32_t n = to - from;
    if (n <= 0) return;
    // Both ends on texel centres, one texel apart a pixel along a texel row, inside the
    // picture: every pixel between them is on a centre too, and its filter weighs its
    // texel alone.
    const Tap x0 = TapAt(walk.x), y0 = TapAt(walk.y);
    const Tap x1 = TapAt(walk.x + walk.dx * (n - 1)), y1 = TapAt(walk.y + walk.dy * (n - 1));
    const bool oneToOne = x0.weight == 0 && x1.weight == 0 && y0.weight == 0 && y1.weight == 0 &&
                          x1.texel - x0.texel == n - 1 && y1.texel == y0.texel && x0.texel >= 0 &&
                          x1.texel < image.width && y0.texel >= 0 && y0.texel < image.height;
    if (!oneToOne) {
        if (image.repeat) Sampled<true>(row, allowed, from, to, image, walk, tint, x0, x1);
        else Sampled<false>(row, allowed, from, to, image, walk, tint, x0, x1);
        return;
    }
    const Color32* texels = image.texels + static_cast<std::size_t>(y0.texel) * image.width + x0.texel;
    for (int32_t x = from; x < to; ++x) {
        if (allowed && !allowed[x]) continue;
        const Color32 texel = texels[x - from];
        if (tint.white && texel.a == 255) row[x] = texel;
        else Blend(row[x], Widen(texel), tint);
    }
}

} // namespace engine
