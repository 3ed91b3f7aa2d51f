#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

// The profile of the selected child, as the children routes send and receive it.
struct ChildrenProfile {
    std::string _id;
    std::string firstname;
    std::string lastname;
    std::int32_t avatarIndex = 0;
    std::int32_t levelSkill = 0;
    std::int32_t birthdate = 0; // Unix time in seconds
    std::int32_t guideTour = 0; // 0 Pira, 1 Dovo
    std::string created_at;
    // The server's copies; the app reads both from ChildrenGameData.
    std::int32_t levelIndex = 0;
    std::int32_t currentBgSelect = 0;
};
ENGINE_JSON(ChildrenProfile, _id, firstname, lastname, avatarIndex, levelSkill, birthdate, guideTour, created_at,
            levelIndex, currentBgSelect)
