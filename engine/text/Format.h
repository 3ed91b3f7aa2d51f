#pragma once
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/EnumNames.h"
#include "engine/text/NumberFormat.h"

namespace engine {

// One argument of a composite format: the value and how to write it with a format string.
struct FormatArg {
    const void* value;
    std::string (*write)(const void* value, std::string_view format);
};

// Writes one value the way the composite formatter does: numbers through the number formats,
// bools as "True"/"False", texts as they are, other types through an engine::ToString(value,
// format) or engine::ToString(value) overload found for them.
template <typename T>
std::string FormatValue(const T& value, std::string_view format) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        if constexpr (sizeof(T) <= 4) return ToString(static_cast<int32_t>(value), format);
        else return ToString(static_cast<int64_t>(value), format);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= 4) return ToString(static_cast<uint32_t>(value), format);
        else return ToString(static_cast<uint64_t>(value), format);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return ToString(value, format);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { ToString(value, format); }) {
        return ToString(value, format);
    } else {
        return ToString(value);
    }
}

template <typename T>
FormatArg MakeFormatArg(const T& value) {
    return {&value, [](const void* p, std::string_view format) { return FormatValue(*static_cast<const T*>(p), format); }};
}

// The composite formatter behind Format. Raises FormatError for a malformed pattern or an index
// with no argument.
std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count);

// Composite formatting: "{index[,alignment][:format]}" items, any order, repeated; "{{" and "}}"
// write braces. A positive alignment pads on the left, a negative one on the right.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatArgs(pattern, list.data(), list.size());
}

} // namespace engine
