/*
 * Recolours the handle and the icon on every Set, blending each between its own pair of
 * hexadecimal colours.
 */
#include "foundation/ui/SliderAnimation.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/math/Mathf.h"

namespace {

engine::Color Mix(const std::string& from, const std::string& to, float v) {
    const engine::Color a = ColorExtensions::HexToColor(from);
    const engine::Color b = ColorExtensions::HexToColor(to);
    return {a.r + (b.r - a.r) * v, a.g + (b.g - a.g) * v, a.b + (b.b - a.b) * v, a.a + (b.a - a.a) * v};
}

} // namespace

void SliderAnimation::Set(float input, bool sendCallback) {
    // The base call must come first, so that value() below already returns the newly set value.
    engine::Slider::Set(input, sendCallback);
    // On a slider running from 0 to 10, a value of 0.5 gives the halfway colour and 4 already
    // gives the full *Max colour.
    const float v = engine::Mathf::Clamp01(value());
    if (handle) handle->color(Mix(colorMin, colorMax, v));
    if (icon) icon->color(Mix(iconMin, iconmax, v));
}
