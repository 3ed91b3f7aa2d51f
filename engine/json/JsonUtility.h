#pragma once
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonResult.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The platform's JSON reader and writer for data classes (see JsonMapping.h).
//
// Supported field types: bool, integers of any width, float, double, std::string,
// enumerations (as their integer value), records, std::vector, std::optional,
// OrderedMap<std::string, T> and JsonValue. Reading is lenient where the platform's
// reader is: a missing or null key keeps the field's value, an unknown key is
// skipped, an integer is accepted for a float field, and a number with a fraction
// for an integer field is truncated toward zero. A value of another kind (a string
// for a number, a number for a string, a number out of the field's range) fails
// the whole call with an error text naming the key path. Nothing throws.
//
// Output: keys in declaration order, compact by default or indented by 4 spaces;
// floats in their shortest round-trip form; text as UTF-8 (invalid UTF-8 becomes
// U+FFFD). An empty std::optional is written as its type's default value, the form
// the platform writes for an unset field, so written files read and write back to
// the same text; null or a missing key reads back as an empty optional.
namespace engine::JsonUtility {

// The bounds of every JSON text the program reads, most of it from outside (server
// answers, stored files, the preference store, bundle manifests, settings, request
// bodies of the stand-in). Within them every walk over a parsed value (copies,
// comparisons, the writer, the mapping of data classes) stays far inside the stack,
// and a hostile text costs no more memory than its size allows.
inline constexpr std::size_t kMaxDepth = 256;
inline constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

// Why the text lies outside the bounds ("nested deeper than 256 levels", "larger
// than ... bytes"); nothing when it lies within. Looks at the text only: strings are
// skipped, brackets counted.
std::optional<std::string> OutOfBounds(std::string_view text);

// Parses any JSON text within the bounds above; a deeper or larger text fails, with
// the reason in the error text, before anything of it is built.
JsonResult<JsonValue> Parse(std::string_view text);
std::string Dump(const JsonValue& value, bool pretty = false);

template <typename T>
JsonValue ToJsonValue(const T& value) {
    JsonValue out;
    json_detail::Write(value, out);
    return out;
}

template <typename T>
std::string ToJson(const T& value, bool pretty = false) {
    return Dump(ToJsonValue(value), pretty);
}

// Decodes a JSON value into `target`, which keeps the fields the value does not
// name. `target` is left unchanged on failure.
template <typename T>
bool FromJsonValueOverwrite(const JsonValue& value, T& target, std::string& error) {
    T decoded = target;
    json_detail::ReadError failure;
    if (!json_detail::Read(value, decoded, failure)) {
        error = failure.path.empty() ? "JSON value: " + failure.message
                                     : "JSON value at '" + failure.path + "': " + failure.message;
        return false;
    }
    target = std::move(decoded);
    return true;
}

template <typename T>
JsonResult<T> FromJsonValue(const JsonValue& value) {
    T decoded{};
    std::string error;
    if (!FromJsonValueOverwrite(value, decoded, error)) return JsonResult<T>::Failure(std::move(error));
    return JsonResult<T>::Success(std::move(decoded));
}

template <typename T>
JsonResult<T> FromJson(std::string_view text) {
    auto parsed = Parse(text);
    if (!parsed) return JsonResult<T>::Failure(parsed.error());
    return FromJsonValue<T>(*parsed);
}

template <typename T>
bool FromJsonOverwrite(std::string_view text, T& target, std::string& error) {
    auto parsed = Parse(text);
    if (!parsed) {
        error = parsed.error();
        return false;
    }
    return FromJsonValueOverwrite(*parsed, target, error);
}

template <typename T>
bool FromJsonOverwrite(std::string_view text, T& target) {
    std::string error;
    return FromJsonOverwrite(text, target, error);
}

} // namespace engine::JsonUtility
