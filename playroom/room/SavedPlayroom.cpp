/*
 * Looks up a character's last room in the saved cast file, reading the file anew on each call.
 */
#include "playroom/room/SavedPlayroom.h"

#include "foundation/files/Services.h"
#include "playroom/room/CharacterInstantiate.h"

#include <algorithm>

namespace Zerezore3V::SavedPlayroom {

SceneName Scene(CharacterType character) {
    using Cast = CharacterInstantiate::MemorizeCharacters;
    const auto cast = Quor::Services::ReadJson<Cast>(CharacterInstantiate::kFile, CharacterInstantiate::kFolder);
    if (!cast) return SceneName::ZereZore3V;
    // If a type is listed twice, the first entry counts; a missing file and a missing entry lead
    // to the same default.
    const auto entry = std::find_if(cast->infos.begin(), cast->infos.end(),
                                    [&](const CharacterInstantiate::Info& info) { return info.type == character; });
    return entry == cast->infos.end() ? SceneName::ZereZore3V : entry->scene;
}

} // namespace Zerezore3V::SavedPlayroom
