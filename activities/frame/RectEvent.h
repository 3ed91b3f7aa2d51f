#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

// One place of a picture, in percent (0 to 100) of its width and height from
// its lower-left corner, as content text. nextIndex: the lesson clip an answer
// here leads to once spoken, -1 none.
struct RectEvent {
    std::string startX;
    std::string startY;
    std::string endX;
    std::string endY;
    std::int32_t nextIndex = -1;
};
ENGINE_JSON(RectEvent, startX, startY, endX, endY, nextIndex)
