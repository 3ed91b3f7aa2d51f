#include "playroom/characters/CharacterNames.h"

#include <array>

namespace Zerezore3V {

std::string CharacterName(CharacterType type) {
    static constexpr std::array<const char*, 7> kNames{"Pira", "Dovo", "Frillo", "Ombly", "Robot", "Zebra", "Quibb"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

} // namespace Zerezore3V
