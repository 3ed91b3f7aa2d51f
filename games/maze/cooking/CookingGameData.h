#pragma once
#include "engine/json/JsonMapping.h"

#include <optional>
#include <string>
#include <vector>

namespace CookingGame {

// An ingredient on the table, or the dish a recipe makes: its word names its
// objects and keys its pictures and sounds.
struct ItemInfo {
    std::string word;
    std::string image_uri;
    std::string image_obj_uri;
    std::string tts_message;
    std::string sound_uri;

    // The picture and the sound, empties left out.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(ItemInfo, word, image_uri, image_obj_uri, tts_message, sound_uri)

// The ingredients' words (a word twice: two of it) and the dish they make.
struct Recipe {
    std::vector<std::string> ingredient_items;
    ItemInfo product_infos;
};
ENGINE_JSON(Recipe, ingredient_items, product_infos)

// A decoration's corners in percent of the decoration layer, as decimal texts.
struct ObjRect {
    std::string startX;
    std::string startY;
    std::string endX;
    std::string endY;
};
ENGINE_JSON(ObjRect, startX, startY, endX, endY)

struct DecorateInfo {
    std::string image_uri;
    ObjRect object_rect;

    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(DecorateInfo, image_uri, object_rect)

// The content set of a game of type "COOKING_GAME".
struct CookingGameData {
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string bg_uri;
    std::string table_uri;
    std::string microwave_uri;
    std::vector<ItemInfo> item_infos;
    std::vector<Recipe> recipe_infos;
    std::vector<DecorateInfo> decorate_images;

    // The introduction, the music, the wall, the table and the microwave, empties left out.
    std::vector<std::string> GetURI() const;
    // The music's volume: `bgm_volume` read as a decimal number, 1 when it is none.
    float MusicVolume() const;
};
ENGINE_JSON(CookingGameData, music_intro_uri, tts_message, voice_name, bgm_uri, bgm_volume, bg_uri, table_uri,
            microwave_uri, item_infos, recipe_infos, decorate_images)

// What makes the set unplayable, none when it plays: the messages the kitchen
// shows for a missing wall, table, item or picture, and the faults that would
// leave it waiting for ever (no recipe, a decoration without a picture, an
// ingredient that names no item, one word for two items or dishes).
std::optional<std::string> Unplayable(const CookingGameData& set);

// A decimal number written as text; none when the text is not one.
std::optional<float> ReadDecimal(const std::string& text);

} // namespace CookingGame
