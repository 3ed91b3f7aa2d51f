#pragma once
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Strings.h"

namespace engine {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Declares the name table of an enumeration beside it, in declaration order:
//   enum class Mode { Off, On };
//   ENGINE_ENUM_NAMES(Mode, {Mode::Off, "Off"}, {Mode::On, "On"})
// Use it in the enumeration's namespace; for an enumeration nested in a class, use
// ENGINE_NESTED_ENUM_NAMES inside the class. The helpers below find the table by argument lookup.
#define ENGINE_ENUM_NAMES(E, ...) \
    [[maybe_unused]] constexpr auto EngineEnumTable(E) { return std::to_array<::engine::EnumEntry<E>>({__VA_ARGS__}); }
#define ENGINE_NESTED_ENUM_NAMES(E, ...) \
    friend constexpr auto EngineEnumTable(E) { return std::to_array<::engine::EnumEntry<E>>({__VA_ARGS__}); }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EngineEnumTable(e); };

template <NamedEnum E>
constexpr auto EnumEntries() {
    return EngineEnumTable(E{});
}

template <NamedEnum E>
constexpr size_t EnumCount() {
    return EnumEntries<E>().size();
}

// The values in declaration order.
template <NamedEnum E>
constexpr auto EnumValues() {
    constexpr auto entries = EnumEntries<E>();
    std::array<E, entries.size()> values{};
    for (size_t i = 0; i < entries.size(); ++i) values[i] = entries[i].value;
    return values;
}

// The name of a value; a value without a name gives its integer text.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Reads a name (optionally ignoring case) or an integer text, with surrounding white space.
// An integer that names no value still converts, as the platform's parser does.
template <NamedEnum E>
std::optional<E> EnumTryParse(std::string_view text, bool ignoreCase = false) {
    std::string trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    char first = trimmed.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        std::string_view digits = trimmed;
        if (first == '+') digits.remove_prefix(1);
        std::underlying_type_t<E> number{};
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
        return static_cast<E>(number);
    }
    auto comparison = ignoreCase ? StringComparison::OrdinalIgnoreCase : StringComparison::Ordinal;
    for (const auto& entry : EnumEntries<E>())
        if (Equals(entry.name, trimmed, comparison)) return entry.value;
    return std::nullopt;
}

template <NamedEnum E>
std::string ToString(E value) {
    return EnumName(value);
}

} // namespace engine
