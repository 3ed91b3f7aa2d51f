#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

namespace Assets::ClosetRoom {

// The child's costumes: the items owned, and per character the costume it wears.
struct ChileCostumeData {
    std::vector<std::string> owned;
    // character name -> (costume slot -> item)
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, std::string>> save;
};
ENGINE_JSON(ChileCostumeData, owned, save)

} // namespace Assets::ClosetRoom
