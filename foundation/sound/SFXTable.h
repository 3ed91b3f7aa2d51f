#pragma once
#include "foundation/sound/SFXData.h"

#include <memory>
#include <string_view>

namespace QuorSound {

// A named-sound table from a built-in JSON resource: an array of rows
// {"key": <name>, "clip": <clip name>}, each clip the built-in sound
// "Sounds/SFX/<clip name>". A row whose clip is not built in is left out with
// an error, so that playing its key only logs the key as missing; a table that
// is missing or does not read gives none (with an error).
std::shared_ptr<SFXData> LoadSFXTable(std::string_view resource);

} // namespace QuorSound
