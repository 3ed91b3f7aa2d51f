/*
 * Reads optional decimal text in two ways, one forgiving and one strict.
 */
#include "liveclass/handlers/ActionNumbers.h"

#include "engine/text/NumberParse.h"

#include <stdexcept>

namespace LiveClass {

float DecimalOrZero(const std::optional<std::string>& text) {
    return text ? engine::TryParseFloat(*text).value_or(0.0f) : 0.0f;
}

// Absent and empty text give the same message, for example "duration '' is not a number".
float RequiredDecimal(const std::optional<std::string>& text, const std::string& what) {
    const std::optional<float> value = text ? engine::TryParseFloat(*text) : std::nullopt;
    if (!value) throw std::invalid_argument(what + " '" + text.value_or("") + "' is not a number");
    return *value;
}

} // namespace LiveClass
