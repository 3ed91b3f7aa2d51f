#pragma once
#include <optional>
#include <string>

namespace LiveClass {

// A decimal text of an action or resource; a text that does not read counts as 0.
float DecimalOrZero(const std::optional<std::string>& text);
// A decimal text the action cannot go without: one that does not read raises std::invalid_argument
// naming `what`, which ends the action with an error.
float RequiredDecimal(const std::optional<std::string>& text, const std::string& what);

} // namespace LiveClass
