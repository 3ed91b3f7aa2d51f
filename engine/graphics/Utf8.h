#pragma once
#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8 to code points. A malformed or truncated sequence becomes U+FFFD
// and consumes one byte, so every byte of the input is accounted for.
std::u32string DecodeUtf8(std::string_view text);

// How many UTF-16 code units the code point takes (2 outside the basic plane).
inline int Utf16Length(char32_t c) { return c > 0xFFFF ? 2 : 1; }

} // namespace engine
