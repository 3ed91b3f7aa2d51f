#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

// A content category as the game-category, media-category and dictionary routes list them.
struct CategoryInfo {
    std::string category_id;
    std::string category;
    std::string category_img;
};
ENGINE_JSON(CategoryInfo, category_id, category, category_img)
