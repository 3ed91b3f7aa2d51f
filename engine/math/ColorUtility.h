#pragma once
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine::ColorUtility {

// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha 1 when
// absent) or an HTML colour name such as "red", "teal" or "orange" (any case). Returns false
// and leaves `color` as it was when the text is none of these.
bool TryParseHtmlString(std::string_view text, Color& color);
// "RRGGBB" / "RRGGBBAA" in upper-case hex, without "#".
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

} // namespace engine::ColorUtility
