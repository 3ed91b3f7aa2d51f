#pragma once
#include "engine/graphics/Font.h"

#include <memory>

// The project's two fonts, built into the app under kResourcePath.
struct FontForProject {
    static constexpr const char* kResourcePath = "Config/FontForProject";

    std::shared_ptr<engine::Font> fontChinese;
    std::shared_ptr<engine::Font> fontEnglish;
};
