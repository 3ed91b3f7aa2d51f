/*
 * Turns UTF-8 bytes into code points in one forward pass, substituting for malformed input.
 */
#include "engine/graphics/Utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // -1 marks a byte that cannot lead a sequence, such as a stray 0x80.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // E2 82 AC grows from 0x2 through 0x82 to 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        // Reject overlong forms, surrogates and values past the last code point.
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Testing valid first keeps an extra of -1 from indexing the table. C0 80 decodes to 0,
        // below 0x80, and is refused.
        valid = valid && c >= minimum[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (valid) {
            out.push_back(c);
            i += extra + 1;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
        }
    }
    return out;
}

} // namespace engine
