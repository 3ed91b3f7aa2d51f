/*
 * Provides string operations on UTF-8 text held in std::string. Case mapping and white-space tests
 * decode whole code points, while searching, splitting and replacing work on bytes. The case
 * mapping covers ASCII and Latin-1 letters only, and the comparisons that ignore case are built on
 * it by comparing upper-case copies. Results are new strings, so they do not depend on the
 * lifetime of the views passed in.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf16.h"

namespace engine {
namespace {

// In Latin-1 the two cases lie 32 apart, as in ASCII: 0xE9 becomes 0xC9. The division sign 0xF7
// sits inside that range but is no letter. 0xFF and 0xB5 have capitals outside Latin-1 and need
// lines of their own. 0xDF, the sharp s, stays as it is.
char32_t UpperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    return c;
}

// Not a full inverse of UpperOf: 0x178 and 0x39C stay unchanged, so going to upper and back can
// alter a text. 0xD7 is the multiplication sign.
char32_t LowerOf(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) AppendUtf8(out, map(NextCodePoint(text, pos)));
    return out;
}

// Byte offset of the first code point that is not white space, from the front or the back.
size_t FirstNonSpace(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        // NextCodePoint moves pos past the character, so its start has to be saved first.
        size_t at = pos;
        if (!IsWhiteSpace(NextCodePoint(text, pos))) return at;
    }
    return text.size();
}

// Scans forward through the whole text and remembers where the last visible character ended. Gives
// 0 for an empty or blank text.
size_t EndOfNonSpace(std::string_view text) {
    size_t end = 0;
    for (size_t pos = 0; pos < text.size();)
        if (!IsWhiteSpace(NextCodePoint(text, pos))) end = pos;
    return end;
}

template <typename Separator>
std::vector<std::string> SplitBy(std::string_view text, Separator separator, size_t separatorSize, StringSplitOptions options) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        // Works for a char and for a string_view alike, since find accepts both; separatorSize
        // tells how far to step. "a,,b" gives "a", "" and "b", or just "a" and "b" with empty
        // entries removed. A separator at the end adds an empty last part, and an empty text gives
        // one empty part, under None.
        size_t at = text.find(separator, start);
        std::string_view part = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!part.empty() || options == StringSplitOptions::None) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        start = at + separatorSize;
    }
    return parts;
}

std::string Pad(std::string_view text, int32_t totalWidth, char padding, bool left) {
    // The width is measured by Utf16Length and not in bytes, so text outside ASCII is not padded
    // short for its longer encoding.
    int32_t missing = totalWidth - Utf16Length(text);
    // A negative count must not reach the string constructor, where it would turn into a huge
    // size.
    if (missing <= 0) return std::string(text);
    std::string fill(missing, padding);
    return left ? fill + std::string(text) : std::string(text) + fill;
}

} // namespace

std::string ToUpperInvariant(std::string_view text) { return MapCodePoints(text, UpperOf); }
std::string ToLowerInvariant(std::string_view text) { return MapCodePoints(text, LowerOf); }

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
        c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Trim(std::string_view text) {
    size_t start = FirstNonSpace(text);
    size_t end = EndOfNonSpace(text);
    // For blank text start is the full size and end is 0; without the test end - start would wrap
    // around.
    return start < end ? std::string(text.substr(start, end - start)) : std::string();
}

std::string TrimStart(std::string_view text) { return std::string(text.substr(FirstNonSpace(text))); }
std::string TrimEnd(std::string_view text) { return std::string(text.substr(0, EndOfNonSpace(text))); }

bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
// Also true for an empty text, where both sides are 0.
bool IsNullOrWhiteSpace(std::string_view text) { return FirstNonSpace(text) == text.size(); }

std::vector<std::string> Split(std::string_view text, char separator, StringSplitOptions options) {
    return SplitBy(text, separator, 1, options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, StringSplitOptions options) {
    // find matches an empty separator at every position, so SplitBy would never advance. The text
    // is returned whole instead.
    if (separator.empty()) {
        if (text.empty() && options == StringSplitOptions::RemoveEmptyEntries) return {};
        return {std::string(text)};
    }
    return SplitBy(text, separator, separator.size(), options);
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at the same place forever.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    // The search goes on after the replaced part and never looks at inserted text, so replacing
    // "a" with "aa" ends. Matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out += text.substr(start, at - start);
        out += to;
    }
    out += text.substr(start);
    return out;
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return a == b;
    // Compares in upper case, so both signs that map to 0x39C, or to 0x178, count as equal to
    // their capitals.
    return ToUpperInvariant(a) == ToUpperInvariant(b);
}

bool StartsWith(std::string_view text, std::string_view prefix, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.starts_with(prefix);
    // The view refers to a temporary string that lives until the end of this statement; it must
    // not be stored in a variable.
    return std::string_view(ToUpperInvariant(text)).starts_with(ToUpperInvariant(prefix));
}

bool EndsWith(std::string_view text, std::string_view suffix, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.ends_with(suffix);
    return std::string_view(ToUpperInvariant(text)).ends_with(ToUpperInvariant(suffix));
}

bool Contains(std::string_view text, std::string_view part, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.find(part) != std::string_view::npos;
    return ToUpperInvariant(text).find(ToUpperInvariant(part)) != std::string::npos;
}

std::string PadLeft(std::string_view text, int32_t totalWidth, char padding) { return Pad(text, totalWidth, padding, true); }
std::string PadRight(std::string_view text, int32_t totalWidth, char padding) { return Pad(text, totalWidth, padding, false); }

// Gives 0 to 15, or -1 for any other character, so callers must test the result before using it as
// a digit.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace engine
