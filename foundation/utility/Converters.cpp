#include "foundation/utility/Converters.h"

#include "engine/text/Base64.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf16.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Converters {

engine::Vector3 StringToVector3(std::string_view input) {
    std::string bare;
    for (char c : input)
        if (c != '(' && c != ')') bare += c;
    std::vector<float> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = bare.find(',', start);
        const std::string_view part = std::string_view(bare).substr(start, comma - start);
        const std::optional<float> value = part.find_first_not_of(" \t\r\n") == std::string_view::npos
                                               ? std::nullopt
                                               : engine::TryParseFloat(part);
        if (!value || parts.size() == 3) throw std::invalid_argument("");
        parts.push_back(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 3) throw std::invalid_argument("");
    return {parts[0], parts[1], parts[2]};
}

engine::Vector3 ToVector3(std::string_view input) { return StringToVector3(input); }

std::string Vector3ToString(engine::Vector3 input) {
    return engine::ToString(input.x) + "," + engine::ToString(input.y) + "," + engine::ToString(input.z);
}

std::string ToStringFormat(engine::Vector3 vector3) { return Vector3ToString(vector3); }

std::string ToStringFormat(engine::Vector2 vector2) { return Vector3ToString({vector2.x, vector2.y, 0.0f}); }

std::optional<std::string> EncodeBase64(const std::optional<std::string>& text, Encoding encoding) {
    if (!text) return std::nullopt;
    if (encoding == Encoding::UTF8) return engine::Base64Encode(std::string_view(*text));
    std::vector<uint8_t> bytes;
    for (char16_t unit : engine::ToUtf16(*text)) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return engine::Base64Encode(std::span<const uint8_t>(bytes));
}

std::optional<std::string> DecodeBase64(const std::optional<std::string>& encodedText, Encoding encoding) {
    if (!encodedText) return std::nullopt;
    const std::optional<std::vector<uint8_t>> bytes = engine::Base64Decode(*encodedText);
    if (!bytes) throw engine::FormatError("The input is not a valid Base-64 string.");
    if (encoding == Encoding::UTF8) return engine::Base64DecodeText(*encodedText);
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2)
        units += static_cast<char16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8));
    if (bytes->size() % 2) units += static_cast<char16_t>(engine::kReplacementCharacter);
    return engine::ToUtf8(units);
}

} // namespace Converters
