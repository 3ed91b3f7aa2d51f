#pragma once
#include "seams/playroom/CharacterType.h"

#include <string>

namespace Zerezore3V {

// The type's name ("Pira", "Dovo", ...), which also names its object in the room.
std::string CharacterName(CharacterType type);

} // namespace Zerezore3V
