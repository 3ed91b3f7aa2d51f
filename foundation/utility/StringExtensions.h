#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace StringExtensions {

// "1st", "2nd", "3rd", "4th", "11th", "21st"; numbers below 1 stay plain.
std::string AddOrdinal(int32_t number);
// The first character upper-cased by the current culture's rule (the
// locale of the device's regional settings), the rest unchanged; an empty
// text raises std::invalid_argument("ARGH!").
std::string FirstCharToUpper(std::string_view input);

} // namespace StringExtensions
