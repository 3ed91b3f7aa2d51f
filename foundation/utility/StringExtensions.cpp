#include "foundation/utility/StringExtensions.h"

#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

#include <stdexcept>

namespace StringExtensions {

std::string AddOrdinal(int32_t number) {
    std::string text = std::to_string(number);
    if (number < 1) return text;
    switch (number % 100) {
    case 11:
    case 12:
    case 13: return text + "th";
    }
    switch (number % 10) {
    case 1: return text + "st";
    case 2: return text + "nd";
    case 3: return text + "rd";
    default: return text + "th";
    }
}

std::string FirstCharToUpper(std::string_view input) {
    if (input.empty()) throw std::invalid_argument("ARGH!");
    std::size_t firstEnd = 0;
    engine::NextCodePoint(input, firstEnd);
    return engine::ToUpperInvariant(input.substr(0, firstEnd)) + std::string(input.substr(firstEnd));
}

} // namespace StringExtensions
