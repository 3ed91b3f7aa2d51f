#include "engine/text/Guid.h"

#include <mutex>
#include <random>

#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace engine {
Guid Guid::NewGuid() {
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<uint8_t, 16> bytes;
    {
        std::lock_guard lock(mutex);
        uint64_t high = generator(), low = generator();
        for (int i = 0; i < 8; ++i) {
            bytes[i] = static_cast<uint8_t>(high >> (8 * i));
            bytes[8 + i] = static_cast<uint8_t>(low >> (8 * i));
        }
    }
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view body = trimmed;
    if (body.size() == 38 && ((body.front() == '{' && body.back() == '}') || (body.front() == '(' && body.back() == ')')))
        body = body.substr(1, 36);
    bool hyphens = body.size() == 36;
    if (!hyphens && body.size() != 32) return std::nullopt;
    std::array<uint8_t, 16> bytes{};
    size_t digit = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (hyphens && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (body[i] != '-') return std::nullopt;
            continue;
        }
        int value = HexDigitValue(body[i]);
        if (value < 0) return std::nullopt;
        bytes[digit / 2] = static_cast<uint8_t>(bytes[digit / 2] << 4 | value);
        ++digit;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    auto value = TryParse(text);
    if (!value) throw FormatError("text is not a GUID");
    return *value;
}

std::string Guid::ToString(std::string_view format) const {
    static constexpr char digits[] = "0123456789abcdef";
    bool hyphens = format.empty() || format == "D" || format == "d" || format == "B" || format == "b" ||
        format == "P" || format == "p";
    if (!hyphens && format != "N" && format != "n") throw FormatError("unknown GUID format");
    std::string out;
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 15];
    }
    if (format == "B" || format == "b") return "{" + out + "}";
    if (format == "P" || format == "p") return "(" + out + ")";
    return out;
}

} // namespace engine
