#pragma once
#include <cstdint>

namespace PlayRoom {

// The coin shop's page, and the index into its per-page arrays.
enum class ShopCategory : std::int32_t { Toy = 0, Food = 1 };

inline constexpr std::size_t Page(ShopCategory category) { return static_cast<std::size_t>(category); }

} // namespace PlayRoom
