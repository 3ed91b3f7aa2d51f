#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

namespace HideAndSeek {

// The daily record of the hunt: the day it was written (as text) and whether
// the hunt was completed on that day.
struct HideAndSeekGameData {
    std::string checkIn;
    bool isPlay = false;
};
ENGINE_JSON(HideAndSeekGameData, checkIn, isPlay)

} // namespace HideAndSeek
