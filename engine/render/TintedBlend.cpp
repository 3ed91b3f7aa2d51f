#include "engine/render/TintedBlend.h"

#include <cstring>

namespace engine {
namespace {

// Full alpha in 256ths of a step, and half of the divisors the blends round by.
constexpr uint32_t kOpaque = 255u << 8;
constexpr uint32_t kHalfColour = 255u << 15;
constexpr uint32_t kHalfAlpha = kOpaque / 2;

// Full alpha in 65,536ths of a step.
constexpr uint32_t kFull = 255u << 16;

// x / 255 for x below 65,535, without a division (BlendPairs does the same lane by lane).
uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// A channel v (65,536ths of a step) times a tint t (65,536ths of 1), rounded to the nearest
// 65,536th: v × t needs 40 bits, so it is taken in two parts, v's top 16 bits and its low 8,
// each product within 32 bits (BlendPairs does the same lane by lane).
uint32_t Tinted(uint32_t v, uint32_t t) {
    const uint32_t high = (v >> 8) * t, low = (v & 255) * t + 32768;
    return (high >> 8) + ((((high & 255) << 8) + low) >> 16);
}

// Two pixels' channels side by side (r, g, b, a of the first, then of the second): one
// register where there are 256-bit vectors, two elsewhere.
using Pair = uint32_t __attribute__((vector_size(32)));

// The sums below: the tinted colour w in 65,536ths of a step, s = w cut to 256ths and alpha
// a at most 255 × 256, keep = 255 × 256 − a, so s × a + d × keep × 256 stays under
// 255² × 256² + 255 × 32,768 < 2³². A pair that is clear in both pixels (much of a picture
// with clear parts) leaves them as they are at once, and one opaque in both where no mask
// holds takes its colours without reading what lies below.
[[gnu::target_clones("avx2", "default")]] void BlendPairs(Color32* pixels, const std::uint8_t* allowed,
                                                          const WideColour* colours, int32_t pairs,
                                                          const FixedTint& tint) {
    const Pair t = {tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a};
    const bool white = tint.white;
    const Pair alphaLane = {0, 0, 0, ~0u, 0, 0, 0, ~0u};
    const Pair alphas = {3, 3, 3, 3, 7, 7, 7, 7};
    const Pair opaque = kOpaque - Pair{};
    const Pair bytesAt = {0, 8, 16, 24, 0, 8, 16, 24};
    for (int32_t p = 0; p < pairs; ++p) {
        Pair c;
        std::memcpy(&c, colours + 2 * p, sizeof c);
        if ((c[3] | c[7]) == 0) continue;
        // Times a white tint (65,536ths of 1 all four) each channel stays exactly as it is.
        Pair w = c;
        if (!white) {
            const Pair high = (c >> 8) * t, low = (c & 255) * t + 32768;
            w = (high >> 8) + ((((high & 255) << 8) + low) >> 16);
        }
        // An opaque pixel takes the tinted colour rounded to its bytes (kFull + 32,768 gives 255).
        const Pair full = __builtin_shuffle(w, alphas) >= kFull;
        Pair out;
        if (!allowed && full[0] && full[4]) {
            // Both opaque: what lies below does not show.
            out = (w + 32768) >> 16;
        } else {
            uint32_t words[2];
            std::memcpy(words, pixels + 2 * p, sizeof words);
            // Each pixel's word in its four lanes, shifted down to its channels' bytes.
            const Pair d =
                (Pair{words[0], words[0], words[0], words[0], words[1], words[1], words[1], words[1]} >> bytesAt) & 255;
            const Pair s = w >> 8;
            Pair a = __builtin_shuffle(s, alphas);
            if (allowed) {
                const std::uint8_t* m = allowed + 2 * p;
                const Pair shown = {m[0], m[0], m[0], m[0], m[1], m[1], m[1], m[1]};
                a = shown != 0 ? a : 0;
            }
            const Pair keep = opaque - a;
            const Pair colour = (s * a + ((d * keep) << 8) + kHalfColour) >> 16;
            const Pair alpha = (255 * a + d * keep + kHalfAlpha) >> 8;
            const Pair blended = (alphaLane != 0) ? alpha : colour;
            const Pair shownFull = allowed ? (a == opaque) & full : full;
            out = shownFull ? (w + 32768) >> 16 : (blended + 1 + (blended >> 8)) >> 8;
        }
        // The channels' bytes back in place, joined lane by lane into each pixel's word.
        Pair joined = out << bytesAt;
        joined |= __builtin_shuffle(joined, Pair{1, 0, 3, 2, 5, 4, 7, 6});
        joined |= __builtin_shuffle(joined, Pair{2, 3, 0, 1, 6, 7, 4, 5});
        const uint32_t words[2] = {joined[0], joined[4]};
        std::memcpy(static_cast<void*>(pixels + 2 * p), words, sizeof words);
    }
}

} // namespace

WideColour TintedColour(WideColour colour, const FixedTint& tint) {
    return WideColour{Tinted(colour[0], tint.r), Tinted(colour[1], tint.g), Tinted(colour[2], tint.b),
                      Tinted(colour[3], tint.a)};
}

void BlendTinted(Color32& dst, WideColour colour, const FixedTint& tint) {
    const uint32_t t[4] = {tint.r, tint.g, tint.b, tint.a};
    uint32_t w[4], s[4];
    for (int k = 0; k < 4; ++k) {
        w[k] = Tinted(colour[k], t[k]);
        s[k] = w[k] >> 8;
    }
    if (w[3] >= kFull) {
        dst = {static_cast<std::uint8_t>((w[0] + 32768) >> 16), static_cast<std::uint8_t>((w[1] + 32768) >> 16),
               static_cast<std::uint8_t>((w[2] + 32768) >> 16), 255};
        return;
    }
    const uint32_t a = s[3], keep = kOpaque - a;
    auto mix = [&](uint32_t v, std::uint8_t d) {
        return static_cast<std::uint8_t>(Div255((v * a + ((d * keep) << 8) + kHalfColour) >> 16));
    };
    dst.r = mix(s[0], dst.r);
    dst.g = mix(s[1], dst.g);
    dst.b = mix(s[2], dst.b);
    dst.a = static_cast<std::uint8_t>(Div255((255 * a + dst.a * keep + kHalfAlpha) >> 8));
}

void BlendTintedRun(Color32* pixels, const std::uint8_t* allowed, const WideColour* colours, int32_t n,
                    const FixedTint& tint) {
    static_assert(sizeof(Color32) == 4 && sizeof(WideColour) == 16);
    if (n <= 0) return;
    const int32_t pairs = n / 2;
    BlendPairs(pixels, allowed, colours, pairs, tint);
    for (int32_t i = 2 * pairs; i < n; ++i)
        if (!allowed || allowed[i]) BlendTinted(pixels[i], colours[i], tint);
}

} // namespace engine
