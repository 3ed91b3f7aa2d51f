#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <optional>

namespace engine {

// Where a row's run of pixels samples a picture: the texel coordinates at the run's
// first pixel centre and their step to the next pixel, in fixed point with 32
// fractional bits (texel centres at whole numbers).
struct TexelWalk {
    int64_t x = 0;
    int64_t y = 0;
    int64_t dx = 0;
    int64_t dy = 0;

    // From texture coordinates (0 to 1 across the picture) and their step along the
    // row; none where they reach so far that whole numbers of this width overflow over
    // `pixels` steps, which the caller draws in floating point instead.
    static std::optional<TexelWalk> Of(const SampledImage& image, Vector2 uv, Vector2 step, int32_t pixels);
};

// The colour a picture is multiplied by, in fractions of 65,536.
struct FixedTint {
    uint32_t r = 0;
    uint32_t g = 0;
    uint32_t b = 0;
    uint32_t a = 0;
    bool white = false;

    // None for a colour with a channel outside 0 to 1, which only floating point
    // blends as the colour says.
    static std::optional<FixedTint> Of(Color color);
};

// A sampled colour: its red, green, blue and alpha in 65,536ths of a step (0 to 255 × 65,536),
// side by side in one vector register.
using WideColour = uint32_t __attribute__((vector_size(16)));

// The picture's colours, filtered bilinearly, at the n pixels of a run from the walk; where
// the run meets texel centres one to one, each texel as it is.
void SampleTexturedSpan(WideColour* out, int32_t n, const SampledImage& image, const TexelWalk& walk);

// Blends the picture, filtered bilinearly and multiplied by the tint, over the pixels
// [from, to) of a row (straight alpha, as Rasterizer::Draw does), skipping those whose
// `allowed` byte is 0 when there is a mask: the colours of SampleTexturedSpan blended by
// BlendTintedRun (an opaque untinted picture met one to one is copied).
void DrawTexturedSpan(Color32* row, const std::uint8_t* allowed, int32_t from, int32_t to, const SampledImage& image,
                      const TexelWalk& walk, const FixedTint& tint);

} // namespace engine
