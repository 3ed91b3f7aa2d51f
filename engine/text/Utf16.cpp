/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and answers length, index, substring and script
 * questions about UTF-8. Reading UTF-8 goes through one decoder that advances a position, and
 * writing it through one encoder, so bad input is treated alike everywhere. Each decode consumes
 * at least one byte, which is what ends the loops over the text. Indexing and substrings convert
 * the whole text on every call, so their cost grows with its length.
 */
#include "engine/text/Utf16.h"

#include <algorithm>

namespace engine {
namespace {

// Continuation bytes have the form 10xxxxxx, so only the top two bits are compared.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Stops at the first match. Malformed bytes reach the test as U+FFFD.
bool ContainsWhere(std::string_view utf8, bool (*test)(char32_t)) {
    for (size_t pos = 0; pos < utf8.size();)
        if (test(NextCodePoint(utf8, pos))) return true;
    return false;
}

} // namespace

char32_t NextCodePoint(std::string_view text, size_t& pos) {
    // The lead byte is consumed before it is judged, so even an invalid one moves pos forward.
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t value;
    char32_t min;
    // C0 and C1 could only start overlong forms, so they end in the error branch together with
    // stray continuation bytes and F5 and above.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, value = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, value = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, value = lead & 0x07, min = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    for (int k = 0; k < extra; ++k) {
        if (pos >= text.size() || !IsContinuation(static_cast<unsigned char>(text[pos])))
            return kReplacementCharacter;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. For ED
        // A0 the first step gives 0x360, which shifted by six is 0xD800, a surrogate, so A0 is
        // left unread.
        char32_t next = (value << 6) | (static_cast<unsigned char>(text[pos]) & 0x3F);
        // Stop at the first byte that makes the sequence overlong, a surrogate or too large,
        // so that byte starts the next read.
        if (k == 0 && ((extra == 2 && (next << 6) < min) || (extra == 3 && (next << 12) < min) ||
                       (extra == 2 && (next << 6) >= 0xD800 && (next << 6) <= 0xDFFF) ||
                       (extra == 3 && (next << 12) > 0x10FFFF)))
            return kReplacementCharacter;
        value = next;
        ++pos;
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so they are replaced before the
    // length is chosen.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9, for example, becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // One reservation is enough, since no sequence yields more UTF-16 units than it has bytes;
    // four bytes give two units.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = NextCodePoint(utf8, pos);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper and lower ten bits give the pair D83D DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        }
        AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    for (size_t pos = 0; pos < utf8.size();) out += NextCodePoint(utf8, pos);
    return out;
}

int32_t Utf16Length(std::string_view utf8) {
    int32_t length = 0;
    for (size_t pos = 0; pos < utf8.size();) length += NextCodePoint(utf8, pos) >= 0x10000 ? 2 : 1;
    return length;
}

char16_t Utf16At(std::string_view utf8, int32_t index) {
    // The unit returned may be one half of a surrogate pair.
    std::u16string units = ToUtf16(utf8);
    return index >= 0 && index < static_cast<int32_t>(units.size()) ? units[index] : u'\0';
}

std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length) {
    std::u16string units = ToUtf16(utf8);
    auto size = static_cast<int64_t>(units.size());
    // A negative start becomes 0 without shortening the length: start -2 with length 5 yields the
    // first five units.
    int64_t from = std::clamp<int64_t>(start, 0, size);
    // Clamping against what remains avoids adding start and length, so a huge length just means
    // the rest of the text.
    int64_t count = std::clamp<int64_t>(length, 0, size - from);
    return ToUtf8(std::u16string_view(units).substr(from, count));
}

std::string Utf16Substring(std::string_view utf8, int32_t start) {
    return Utf16Substring(utf8, start, INT32_MAX);
}

bool ContainsChinese(std::string_view utf8) { return ContainsWhere(utf8, [](char32_t c) { return IsChinese(c); }); }
bool ContainsThai(std::string_view utf8) { return ContainsWhere(utf8, [](char32_t c) { return IsThai(c); }); }

} // namespace engine
