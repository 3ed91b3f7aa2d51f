#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zerezore3V {

// The stored state of one need of a character.
struct HealthProgress {
    std::int32_t _value = 0;
    std::string _timestamp; // Unix time in milliseconds, as decimal text
    std::int32_t _valueMax = 0;
    std::int32_t _fillSpeed = 0;
};
ENGINE_JSON(HealthProgress, _value, _timestamp, _valueMax, _fillSpeed)

// The needs of every playroom character: character name -> its needs, by need.
struct CharacterNeedProgress {
    engine::OrderedMap<std::string, std::vector<HealthProgress>> characters;
};
ENGINE_JSON(CharacterNeedProgress, characters)

} // namespace Zerezore3V
