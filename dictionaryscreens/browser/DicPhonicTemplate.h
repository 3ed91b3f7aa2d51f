#pragma once
#include "dictionaryscreens/browser/DicPhonic.h"

#include "engine/core/Transform.h"

namespace DicLibrary {

// The phonics panel of a word page under parent, hidden below the page: its
// row of tiles, the tile templates and the end effect's animator.
DicPhonic* BuildDicPhonic(engine::Transform* parent);

} // namespace DicLibrary
