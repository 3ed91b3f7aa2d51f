#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Culture-invariant number reading: white space around the number, a leading "+" or "-",
// "." as the decimal point, an exponent for floating point, "NaN", "Infinity" and "-Infinity"
// (any case). Group separators "," only with allowThousands, and only in the integer digits.
// Out-of-range values, empty texts and anything else give no result.
std::optional<int32_t> TryParseInt32(std::string_view text, bool allowThousands = false);
std::optional<int64_t> TryParseInt64(std::string_view text, bool allowThousands = false);
std::optional<float> TryParseFloat(std::string_view text, bool allowThousands = false);
std::optional<double> TryParseDouble(std::string_view text, bool allowThousands = false);

// The same with an out value, left unchanged on failure.
bool TryParse(std::string_view text, int32_t& result);
bool TryParse(std::string_view text, int64_t& result);
bool TryParse(std::string_view text, float& result);
bool TryParse(std::string_view text, double& result);

} // namespace engine
