/*
 * Looks names up by enum value, and gives the number as text for a value outside the table.
 */
#include "playroom/characters/CharacterNames.h"

#include <array>

namespace Zerezore3V {

std::string CharacterName(CharacterType type) {
    // The order must follow the enum's numbers. CharacterDailyLife stores needs under these names,
    // so a changed name no longer finds the old values.
    static constexpr std::array<const char*, 7> kNames{"Pira", "Dovo", "Frillo", "Ombly", "Robot", "Zebra", "Quibb"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

std::string NeedName(CharacterDailyLife::NeedType need) {
    static constexpr std::array<const char*, CharacterDailyLife::kNeedCount> kNames{"Bladder", "Hunger", "Energy",
                                                                                    "Fun", "Hygiene"};
    const auto index = static_cast<std::size_t>(need);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

} // namespace Zerezore3V
