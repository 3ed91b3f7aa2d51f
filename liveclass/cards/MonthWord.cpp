#include "liveclass/cards/MonthWord.h"

#include "backend/localization/StringExtension.h"

#include <array>

namespace LiveClass {
namespace {

// The abbreviated month names, lower-cased: the keys of the month words.
constexpr std::array<const char*, 12> kMonthKeys = {"jan", "feb", "mar", "apr", "may", "jun",
                                                    "jul", "aug", "sep", "oct", "nov", "dec"};

} // namespace

std::string MonthWord(const engine::DateTime& date) {
    return StringExtension::Translate(kMonthKeys[static_cast<std::size_t>(date.Month() - 1)]);
}

} // namespace LiveClass
