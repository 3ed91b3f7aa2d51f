#pragma once
#include "engine/math/Color.h"

#include <string_view>

namespace ColorExtensions {

// "#RRGGBB", "0xRRGGBB" or "RRGGBBAA" (either case) as a colour; alpha is
// opaque unless exactly eight digits remain. Fewer than six digits raise
// std::out_of_range, a pair that is not hexadecimal std::invalid_argument.
engine::Color HexToColor(std::string_view text);

} // namespace ColorExtensions
