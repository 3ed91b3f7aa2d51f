#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

// What the child earned, as the reward route takes it.
struct LearnedData {
    // One reward entry: a currency such as "jewel" and its amount (negative takes away).
    struct Reward {
        std::string name;
        std::int32_t amount = 0;
    };
};
ENGINE_JSON(LearnedData::Reward, name, amount)
