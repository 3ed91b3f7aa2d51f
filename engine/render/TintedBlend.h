#pragma once
#include "engine/math/Color.h"
#include "engine/render/TexturedSpan.h"

#include <cstdint>

namespace engine {

// Blends the colour, times the tint, over the pixel, straight alpha, in whole numbers: the
// tinted colour is rounded to the nearest 65,536th of a step; an opaque one replaces the
// pixel, each channel rounded to the nearest step, and any other is cut to 256ths of a step
// and blended, each channel rounded to the nearest step. Every sum fits 32 bits, so that
// runs blend several pixels at a time (BlendTintedRun) with the same result. A clear colour
// leaves the pixel as it was.
void BlendTinted(Color32& dst, WideColour colour, const FixedTint& tint);

// The colour times the tint, each channel rounded to the nearest 65,536th of a step, as
// BlendTinted takes it: blending that in white gives what blending the colour in the tint does.
WideColour TintedColour(WideColour colour, const FixedTint& tint);

// BlendTinted over a run of n pixels, colour by colour, without a branch but for pairs of
// clear or (without a mask) opaque pixels: two pixels at a time (eight channels in one vector), the last one alone. A pixel whose `allowed` byte is 0 is left alone when there is
// a mask.
void BlendTintedRun(Color32* pixels, const std::uint8_t* allowed, const WideColour* colours, int32_t n,
                    const FixedTint& tint);

} // namespace engine
