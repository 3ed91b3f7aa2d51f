#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>

// A picture holding the frames of an animation in a grid, as content names it.
struct TapSpriteSheet {
    std::int32_t column = 0;     // frames per row
    std::int32_t row = 0;        // rows of frames
    std::int32_t frame_ms = 0;   // time of one frame
    std::int32_t loop_count = 0; // passes: -1 without end, 0 the first frame only

    static TapSpriteSheet Default() { return {1, 1, 100, 0}; }
};
ENGINE_JSON(TapSpriteSheet, column, row, frame_ms, loop_count)
