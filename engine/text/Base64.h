#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::span<const uint8_t> bytes);
// The bytes of a text as it is held (UTF-8).
std::string Base64Encode(std::string_view text);
// White space (space, tab, CR, LF) is skipped; the rest must be whole padded groups of four
// alphabet characters. Anything else gives no result.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view encoded);
// The decoded bytes read as UTF-8; malformed sequences become U+FFFD.
std::optional<std::string> Base64DecodeText(std::string_view encoded);

} // namespace engine
