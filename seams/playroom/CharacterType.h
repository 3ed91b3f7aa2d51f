#pragma once
#include <cstdint>

// The playroom's characters as the game configuration names their voices.
enum class CharacterType : std::int32_t { Pira = 0, Dovo = 1, Frillo = 2, Ombly = 3, Robot = 4, Zebra = 5, Quibb = 6 };
