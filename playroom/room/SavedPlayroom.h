#pragma once
#include "backend/scenes/SceneName.h"
#include "seams/playroom/CharacterType.h"

namespace Zerezore3V::SavedPlayroom {

// The room the saved cast ("MemorizeCharacters") left the character in; the playroom
// scene when there is no saved cast or it holds no entry for the character, so the
// home's playroom entry always opens a room.
SceneName Scene(CharacterType character);

} // namespace Zerezore3V::SavedPlayroom
