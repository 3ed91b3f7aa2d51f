#pragma once
#include <cstring>
#include <optional>
#include <type_traits>

namespace engine {

// Whether a drawn setting keeps its value: the same to the bit for plain values (the vectors'
// and colours' == forgives small differences, which can still move a pixel), else by ==.
template <typename T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>) return std::memcmp(&a, &b, sizeof(T)) == 0;
    else return a == b;
}

// An optional's padding is no part of its value.
template <typename T>
bool SameValue(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || SameValue(*a, *b));
}

} // namespace engine
