/*
 * Parses and prints JSON text, and supplies the float and error helpers that the codec templates
 * call. Parse scans the bounds first, so refused text never reaches the parser. A decoding error
 * starts with an empty path, which PrefixPath extends as the enclosing records, lists and maps
 * return.
 */
#include "engine/json/JsonUtility.h"

#include <charconv>

namespace engine {

namespace json_detail {

JsonValue FloatNumber(float value) {
    if (!std::isfinite(value)) return value;
    char digits[32];
    // 0.1f passes through the text 0.1 to the double 0.1; a plain widening would give
    // 0.10000000149011612.
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double number = 0.0;
    std::from_chars(digits, end, number);
    return number;
}

bool WrongType(const JsonValue& value, const char* expected, ReadError& error) {
    error = {{}, std::string("expected ") + expected + ", got " + value.type_name()};
    return false;
}

bool OutOfRange(const JsonValue& value, ReadError& error) {
    error = {{}, "number " + value.dump() + " is out of the field's range"};
    return false;
}

void PrefixPath(ReadError& error, const std::string& segment) {
    // Segments arrive innermost first: name, then [2] makes [2].name, then items makes
    // items[2].name, with no dot before a bracket.
    bool dot = !error.path.empty() && error.path.front() != '[';
    error.path = segment + (dot ? "." : "") + error.path;
}

} // namespace json_detail

namespace JsonUtility {

std::optional<std::string> OutOfBounds(std::string_view text) {
    if (text.size() > kMaxTextBytes)
        return "larger than " + std::to_string(kMaxTextBytes) + " bytes (" + std::to_string(text.size()) + ")";
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

JsonResult<JsonValue> Parse(std::string_view text) {
    if (auto bound = OutOfBounds(text)) return JsonResult<JsonValue>::Failure("JSON text refused: " + *bound);
    try {
        return JsonResult<JsonValue>::Success(JsonValue::parse(text.begin(), text.end()));
    } catch (const JsonValue::exception& error) {
        return JsonResult<JsonValue>::Failure(std::string("JSON text does not parse: ") + error.what());
    }
}

std::string Dump(const JsonValue& value, bool pretty) {
    // The default handler would throw on invalid UTF-8.
    return value.dump(pretty ? 4 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

} // namespace JsonUtility

} // namespace engine
