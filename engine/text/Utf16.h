#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text seen as UTF-16 code units, the way the app counts lengths and indexes.
// Malformed UTF-8 reads as U+FFFD (one per maximal bad sequence); a lone surrogate written back
// to UTF-8 becomes U+FFFD. Nothing here fails on bad input.

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point at pos and moves pos past it. pos must be below text.size().
char32_t NextCodePoint(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::u32string ToUtf32(std::string_view utf8);

int32_t Utf16Length(std::string_view utf8);
// The code unit at index, or 0 when index is outside the text.
char16_t Utf16At(std::string_view utf8, int32_t index);
// Code units [start, start + length) clamped to the text; a surrogate pair cut in half leaves
// U+FFFD for the half that remains.
std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length);
std::string Utf16Substring(std::string_view utf8, int32_t start);

// Script ranges the app tests text against.
constexpr bool IsChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
constexpr bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool ContainsChinese(std::string_view utf8);
bool ContainsThai(std::string_view utf8);

} // namespace engine
