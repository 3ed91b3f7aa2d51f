#pragma once
#include "engine/text/DateTime.h"

#include <string>

namespace LiveClass {

// The date's abbreviated month name, lower-cased and translated ("feb" in English).
std::string MonthWord(const engine::DateTime& date);

} // namespace LiveClass
