#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One code point of a text with the style its rich-text tags give it.
struct StyledChar {
    char32_t code = 0;
    // Position in the source text, in UTF-16 code units.
    int32_t index = 0;
    // From <size=N>; empty for the text's own size.
    std::optional<int32_t> size;
    bool bold = false;
    bool italic = false;
    // From the innermost <color=...> tag.
    std::optional<Color> color;
};

struct StyledText {
    std::vector<StyledChar> chars;
    // Length of the whole source in UTF-16 code units, tags included.
    int32_t length = 0;
};

// Splits a text into styled code points. With rich text on, the tags <b>, <i>,
// <size=N> and <color=V> (V an HTML colour: #RGB, #RRGGBB, #RRGGBBAA or a name) and their closing tags are taken
// out and style the code points between them; a tag counts only when it is
// well formed and closed in order, anything else stays plain text.
StyledText ParseRichText(std::string_view text, bool richText);

} // namespace engine
