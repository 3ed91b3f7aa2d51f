/*
 * Converts bytes to Base64 text and back by packing three bytes or four characters into one 24-bit
 * group. Decoding reports bad input as an empty optional, and the text form builds on the byte
 * form before reading the result as UTF-8.
 */
#include "engine/text/Base64.h"

#include "engine/text/Utf16.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet, so the two must agree. "=" also gives -1, which is how padding in the
// wrong place is refused.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        // Missing bytes count as zero: the single byte 0x4D gives 0x4D0000, whose first two
        // sextets are 19 and 16, so the result is "TQ==".
        uint32_t group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        out += kAlphabet[group >> 18 & 63];
        out += kAlphabet[group >> 12 & 63];
        out += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view encoded) {
    std::string compact;
    for (char c : encoded)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    // Empty input passes and decodes to an empty vector, not to a failure.
    if (compact.size() % 4 != 0) return std::nullopt;
    // At most two are counted; a third "=" stays in the data and fails in Sextet.
    size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    std::vector<uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    uint32_t group = 0;
    size_t dataEnd = compact.size() - padding;
    for (size_t i = 0; i < dataEnd; ++i) {
        int value = Sextet(compact[i]);
        if (value < 0) return std::nullopt;
        group = group << 6 | static_cast<uint32_t>(value);
        if (i % 4 == 3) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
        }
    }
    // Two characters hold 12 bits, of which the top 8 are the byte: "TQ" is 19 * 64 + 16 = 1232,
    // and 1232 >> 4 is 0x4D.
    if (padding == 2) out.push_back(static_cast<uint8_t>(group >> 4));
    // Three characters hold 18 bits: two bytes and two spare low bits.
    if (padding == 1) {
        out.push_back(static_cast<uint8_t>(group >> 10));
        out.push_back(static_cast<uint8_t>(group >> 2));
    }
    return out;
}

std::optional<std::string> Base64DecodeText(std::string_view encoded) {
    auto bytes = Base64Decode(encoded);
    if (!bytes) return std::nullopt;
    std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string text;
    // NextCodePoint moves pos on; the loop has no step of its own.
    for (size_t pos = 0; pos < raw.size();) AppendUtf8(text, NextCodePoint(raw, pos));
    return text;
}

} // namespace engine
