#pragma once
#include <string>
#include <string_view>

// Prepares Thai text for fonts that place marks by character order alone.
// Two rewrites, each keeping every other character as it is:
// - a tone mark (U+0E48 to U+0E4B) typed before an upper vowel (U+0E31,
//   U+0E34 to U+0E37) moves after the vowel, so that it stacks above it;
// - a tone mark followed by SARA AM (U+0E33) becomes NIKHAHIT (U+0E4D), the
//   tone mark and SARA AA (U+0E32), so that the tone mark sits above the ring.
// Text without those sequences comes back unchanged; the result is UTF-8.
namespace ThaiGlyphAdjuster {

std::string Adjust(std::string_view text);

} // namespace ThaiGlyphAdjuster
