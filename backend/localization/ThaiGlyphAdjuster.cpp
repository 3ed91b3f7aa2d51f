#include "backend/localization/ThaiGlyphAdjuster.h"

#include "engine/text/Utf16.h"

namespace ThaiGlyphAdjuster {
namespace {

constexpr bool IsToneMark(char32_t c) { return c >= 0x0E48 && c <= 0x0E4B; }
constexpr bool IsUpperVowel(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37); }
constexpr char32_t kSaraAm = 0x0E33;
constexpr char32_t kSaraAa = 0x0E32;
constexpr char32_t kNikhahit = 0x0E4D;

} // namespace

std::string Adjust(std::string_view text) {
    std::u32string in = engine::ToUtf32(text);
    std::u32string out;
    out.reserve(in.size() + 4);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        const char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
        if (IsToneMark(c) && IsUpperVowel(next)) {
            out += next;
            out += c;
            ++i;
        } else if (IsToneMark(c) && next == kSaraAm) {
            out += kNikhahit;
            out += c;
            out += kSaraAa;
            ++i;
        } else {
            out += c;
        }
    }
    std::string result;
    for (char32_t c : out) engine::AppendUtf8(result, c);
    return result;
}

} // namespace ThaiGlyphAdjuster
