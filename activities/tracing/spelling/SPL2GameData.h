#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The shapes of the spelling runner's slots and tiles, one a letter.
enum class SPL2Shape : std::int32_t {
    Circle = 0,
    Square = 1,
    Triangle = 2,
    Cross = 3,
    Diamond = 4,
    HaftCircle = 5,
    Heart = 6,
    Hexagon = 7,
    Pentagon = 8,
    Star = 9
};
ENGINE_ENUM_NAMES(SPL2Shape, {SPL2Shape::Circle, "Circle"}, {SPL2Shape::Square, "Square"},
                  {SPL2Shape::Triangle, "Triangle"}, {SPL2Shape::Cross, "Cross"}, {SPL2Shape::Diamond, "Diamond"},
                  {SPL2Shape::HaftCircle, "HaftCircle"}, {SPL2Shape::Heart, "Heart"}, {SPL2Shape::Hexagon, "Hexagon"},
                  {SPL2Shape::Pentagon, "Pentagon"}, {SPL2Shape::Star, "Star"})

enum class SPL2Theme : std::int32_t { SnowMountain = 0 };

// One entry of the scene's shape list.
struct SPL2ShapeData {
    SPL2Shape name = SPL2Shape::Circle;
    std::shared_ptr<engine::Sprite> shape_sprite;
};

// The runner's game data, set in the scene; in video mode its words are
// replaced by the server's.
struct SPL2GameData {
    std::vector<DicPhonicsData> word_data;
    std::string bgm_uri;
    float bgm_volume = 1.0f;
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;
    SPL2Theme theme = SPL2Theme::SnowMountain;
};
