#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>

// The school edition's count of finished board games, kept on the device.
struct BoardGameData {
    bool is_tutorial = false; // never set: the scene decides whether the tutorial shows
    std::int32_t game_completes = 0;
};
ENGINE_JSON(BoardGameData, is_tutorial, game_completes)
