#include "foundation/utility/StringExtensions.h"

#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

#include <cwchar>
#include <locale>
#include <stdexcept>

namespace StringExtensions {
namespace {

// The device's regional settings: on this platform the locale the environment names
// (LC_ALL, LC_CTYPE, LANG), the classic one when it names none the system has.
const std::locale& CurrentCulture() {
    static const std::locale culture = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return culture;
}

// The upper case of one character by the current culture's rule (a Turkish culture's
// dotted capital I, for one).
char32_t CultureUpper(char32_t c) {
    if (c > static_cast<char32_t>(WCHAR_MAX)) return c;
    return static_cast<char32_t>(
        std::use_facet<std::ctype<wchar_t>>(CurrentCulture()).toupper(static_cast<wchar_t>(c)));
}

} // namespace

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
    const char32_t first = engine::NextCodePoint(input, firstEnd);
    const char32_t upper = CultureUpper(first);
    // A character the culture's table leaves as it is gets the invariant rule.
    if (upper == first)
        return engine::ToUpperInvariant(input.substr(0, firstEnd)) + std::string(input.substr(firstEnd));
    std::string text;
    engine::AppendUtf8(text, upper);
    return text + std::string(input.substr(firstEnd));
}

} // namespace StringExtensions
