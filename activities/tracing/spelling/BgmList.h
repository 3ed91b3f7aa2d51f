#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

// One piece of background music a word game may play.
struct BgmList {
    std::string bgm_uri;
};
ENGINE_JSON(BgmList, bgm_uri)
