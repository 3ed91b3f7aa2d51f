#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PlayRoom {

// One room background of the background configuration: its slot, its name (which names its
// thumbnail and its title text) and the learning-path step that unlocks it, which is carried
// but not evaluated.
struct background_Data {
    std::int32_t backgroundIndex = 0;
    std::string backgroundName;
    std::int32_t levelIndex = 0;
    std::int32_t unitIndex = 0;
    std::int32_t lessonIndex = 0;
    std::int32_t activityIndex = 0;
    std::string description;
    bool unlocked = false;
};
ENGINE_JSON(background_Data, backgroundIndex, backgroundName, levelIndex, unitIndex, lessonIndex, activityIndex,
            description, unlocked)

// The background configuration file: the backgrounds in slot order.
struct background_unlockData {
    std::vector<background_Data> background_unlock;
};
ENGINE_JSON(background_unlockData, background_unlock)

} // namespace PlayRoom
