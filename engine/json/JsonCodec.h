#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonValue.h"
#include "engine/json/OrderedMap.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The conversion between data-class values and JSON values behind JsonUtility.
namespace engine::json_detail {

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsStringMap : std::false_type {};
template <typename T> struct IsStringMap<OrderedMap<std::string, T>> : std::true_type {};
template <typename T> inline constexpr bool kUnsupported = false;

// Where decoding failed ("items[2].name"; empty for the top level) and why.
struct ReadError {
    std::string path;
    std::string message;
};

// A float as the JSON number of its shortest decimal form, so that it is written
// as 0.1 and not as the digits of the nearest double.
JsonValue FloatNumber(float value);
// Fails with "expected <what>, got <type of value>".
bool WrongType(const JsonValue& value, const char* expected, ReadError& error);
bool OutOfRange(const JsonValue& value, ReadError& error);
// Prefixes the path of a failure inside a child with the child's field name or index.
void PrefixPath(ReadError& error, const std::string& segment);

template <typename T>
void Write(const T& value, JsonValue& out) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, JsonValue> ||
                  std::is_same_v<T, double>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatNumber(value);
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional is written as the contained type's default, the form
        // the platform's writer produces for an unset field.
        Write(value ? *value : typename T::value_type{}, out);
    } else if constexpr (IsVector<T>::value) {
        out = JsonValue::array();
        for (const auto& element : value) Write(element, out.emplace_back());
    } else if constexpr (IsStringMap<T>::value) {
        out = JsonValue::object();
        for (const auto& [key, element] : value) Write(element, out[key]);
    } else if constexpr (Record<T>) {
        out = JsonValue::object();
        EngineJsonVisit(value, [&out](const char* name, const auto& field) { Write(field, out[name]); });
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON mapping (declare one with ENGINE_JSON)");
    }
}

template <std::integral I>
bool ReadInteger(const JsonValue& in, I& out, ReadError& error) {
    if (in.is_number_unsigned()) {
        auto number = in.get<std::uint64_t>();
        if (!std::in_range<I>(number)) return OutOfRange(in, error);
        out = static_cast<I>(number);
    } else if (in.is_number_integer()) {
        auto number = in.get<std::int64_t>();
        if (!std::in_range<I>(number)) return OutOfRange(in, error);
        out = static_cast<I>(number);
    } else if (in.is_number_float()) {
        // A fractional number is truncated toward zero, as a lenient reader does.
        double whole = std::trunc(in.get<double>());
        double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
        double lowest = std::is_signed_v<I> ? -limit : 0.0;
        if (!(whole >= lowest && whole < limit)) return OutOfRange(in, error);
        out = static_cast<I>(whole);
    } else {
        return WrongType(in, "number", error);
    }
    return true;
}

// Decodes `in` into `out`. A record keeps the value of every field whose key is
// missing or null; lists and maps are replaced as a whole. On failure `out` may be
// partly written (JsonUtility decodes into a copy).
template <typename T>
bool Read(const JsonValue& in, T& out, ReadError& error) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        out = in;
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            out.reset();
        } else {
            if (!out) out.emplace();
            return Read(in, *out, error);
        }
    } else if (in.is_null()) {
        // null stands for "no value": the field keeps what it holds.
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return WrongType(in, "boolean", error);
        out = in.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return WrongType(in, "string", error);
        out = in.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(in, number, error)) return false;
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, out, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return WrongType(in, "number", error);
        double number = in.get<double>();
        // Numbers below the float maximum plus half a unit in its last place round
        // to a finite float; larger ones do not fit.
        if (std::is_same_v<T, float> && std::abs(number) >= 0x1p128 - 0x1p103) return OutOfRange(in, error);
        out = static_cast<T>(number);
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return WrongType(in, "array", error);
        T list;
        list.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            if (!Read(in[i], element, error)) {
                PrefixPath(error, "[" + std::to_string(i) + "]");
                return false;
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else if constexpr (IsStringMap<T>::value) {
        if (!in.is_object()) return WrongType(in, "object", error);
        T map;
        for (const auto& [key, value] : in.items()) {
            typename T::mapped_type element{};
            if (!Read(value, element, error)) {
                PrefixPath(error, "[\"" + key + "\"]");
                return false;
            }
            map.insert_or_assign(key, std::move(element));
        }
        out = std::move(map);
    } else if constexpr (Record<T>) {
        if (!in.is_object()) return WrongType(in, "object", error);
        bool ok = true;
        EngineJsonVisit(out, [&](const char* name, auto& field) {
            if (!ok) return;
            auto it = in.find(name);
            if (it == in.end()) return;
            if (!Read(*it, field, error)) {
                PrefixPath(error, name);
                ok = false;
            }
        });
        return ok;
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON mapping (declare one with ENGINE_JSON)");
    }
    return true;
}

} // namespace engine::json_detail
