#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "seams/playroom/CharacterType.h"

#include <string>

namespace Zerezore3V {

// The type's name ("Pira", "Dovo", ...), which also names its object in the room.
std::string CharacterName(CharacterType type);
// The need's name ("Bladder", "Hunger", ...), which also names its keys in the coin table and the
// characters' lines.
std::string NeedName(CharacterDailyLife::NeedType need);

} // namespace Zerezore3V
