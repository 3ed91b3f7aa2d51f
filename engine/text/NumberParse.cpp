/*
 * Reads numbers in two steps: Prepare checks the shape of the text and reduces it to a plain form,
 * then std::from_chars converts that and detects overflow. ParseInteger and ParseFloating join the
 * two steps for each target type, and Assign adapts their optional result to the TryParse
 * overloads. An empty string from Prepare means rejection, so both parsers must test for it.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/text/Strings.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number part of a text: trimmed, "+" dropped, group separators of the integer digits
// removed when allowed. Empty when the text is not shaped as a number.
std::string Prepare(std::string_view text, bool allowThousands, bool floating) {
    std::string body = Trim(text);
    bool negative = !body.empty() && body[0] == '-';
    // Only one sign is taken off, so "+-5" fails at the second. The "+" must go because from_chars
    // does not accept it; a "-" is put back on return.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.erase(0, 1);
    if (floating && (Equals(body, "NaN", StringComparison::OrdinalIgnoreCase) ||
                     Equals(body, "Infinity", StringComparison::OrdinalIgnoreCase)))
        return (negative ? "-" : "") + body;
    std::string number;
    size_t i = 0;
    bool digits = false;
    // A comma counts only after a digit, so ",5" is rejected. The size of the groups is not
    // checked: "1,2,3" reads as 123.
    for (; i < body.size() && (IsDigit(body[i]) || (allowThousands && digits && body[i] == ',')); ++i) {
        if (body[i] != ',') number += body[i];
        digits = true;
    }
    if (floating && i < body.size() && body[i] == '.') {
        number += body[i++];
        // Digits on either side of the point are enough, so "5." and ".5" both pass while "."
        // alone does not.
        for (; i < body.size() && IsDigit(body[i]); ++i, digits = true) number += body[i];
    }
    if (!digits) return {};
    if (floating && i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        number += body[i++];
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) number += body[i++];
        size_t start = i;
        for (; i < body.size() && IsDigit(body[i]); ++i) number += body[i];
        // An exponent mark needs at least one digit after it; "1e" and "1e+" are rejected.
        if (i == start) return {};
    }
    if (i != body.size()) return {};
    return (negative ? "-" : "") + number;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, bool allowThousands) {
    std::string number = Prepare(text, allowThousands, false);
    T value{};
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // Overflow is reported through ec, for example "2147483648" read as int32_t. The test of ptr
    // makes sure that the whole text was used.
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
    return value;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text, bool allowThousands) {
    std::string number = Prepare(text, allowThousands, true);
    if (number.empty()) return std::nullopt;
    // Prepare keeps the "-" in front of the words too, so it is set aside before they are
    // compared.
    std::string_view magnitude = number[0] == '-' ? std::string_view(number).substr(1) : number;
    T sign = number[0] == '-' ? T(-1) : T(1);
    // The sign of a NaN is dropped; that of an infinity is applied.
    if (Equals(magnitude, "NaN", StringComparison::OrdinalIgnoreCase)) return std::numeric_limits<T>::quiet_NaN();
    if (Equals(magnitude, "Infinity", StringComparison::OrdinalIgnoreCase)) return sign * std::numeric_limits<T>::infinity();
    T value{};
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
    return value;
}

template <typename T>
bool Assign(std::optional<T> value, T& result) {
    if (value) result = *value;
    return value.has_value();
}

} // namespace

std::optional<int32_t> TryParseInt32(std::string_view text, bool allowThousands) { return ParseInteger<int32_t>(text, allowThousands); }
std::optional<int64_t> TryParseInt64(std::string_view text, bool allowThousands) { return ParseInteger<int64_t>(text, allowThousands); }
std::optional<float> TryParseFloat(std::string_view text, bool allowThousands) { return ParseFloating<float>(text, allowThousands); }
std::optional<double> TryParseDouble(std::string_view text, bool allowThousands) { return ParseFloating<double>(text, allowThousands); }

// These overloads leave allowThousands at false, so "1,234" fails here.
bool TryParse(std::string_view text, int32_t& result) { return Assign(TryParseInt32(text), result); }
bool TryParse(std::string_view text, int64_t& result) { return Assign(TryParseInt64(text), result); }
bool TryParse(std::string_view text, float& result) { return Assign(TryParseFloat(text), result); }
bool TryParse(std::string_view text, double& result) { return Assign(TryParseDouble(text), result); }

} // namespace engine
