#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

// One background picture a word game may show.
struct BgList {
    std::string bg_uri;
};
ENGINE_JSON(BgList, bg_uri)
