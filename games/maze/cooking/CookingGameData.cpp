/*
 * Decides whether a set can be played and reads the numbers it holds as text. Unplayable walks the
 * set in a fixed order and returns the first fault it meets, so a later fault shows up only once
 * the earlier ones are gone. ReadDecimal serves the music's volume here and the decorations'
 * corners in the manager.
 */
#include "games/maze/cooking/CookingGameData.h"

#include <charconv>
#include <set>

namespace CookingGame {
namespace {

std::vector<std::string> NonEmpty(std::vector<std::string> uris) {
    std::erase_if(uris, [](const std::string& uri) { return uri.empty(); });
    return uris;
}

} // namespace

std::vector<std::string> ItemInfo::GetURI() const { return NonEmpty({image_uri, sound_uri}); }

std::vector<std::string> DecorateInfo::GetURI() const { return NonEmpty({image_uri}); }

std::vector<std::string> CookingGameData::GetURI() const {
    return NonEmpty({music_intro_uri, bgm_uri, bg_uri, table_uri, microwave_uri});
}

std::optional<float> ReadDecimal(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "0.8" gives 0.8, while "80%" stops before the sign,
    // leaves `stop` short of `end` and gives none.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

float CookingGameData::MusicVolume() const { return ReadDecimal(bgm_volume).value_or(1.0f); }

std::optional<std::string> Unplayable(const CookingGameData& set) {
    if (set.bg_uri.empty()) return std::string("Please enter your wall image.");
    if (set.table_uri.empty()) return std::string("Please enter your table image.");
    if (set.item_infos.empty()) return std::string("Please enter your item.");
    std::set<std::string> words;
    for (const ItemInfo& item : set.item_infos) {
        if (item.image_uri.empty()) return std::string("Please enter your item image.");
        if (!words.insert(item.word).second) return "the word \"" + item.word + "\" names two items";
    }
    // Copied before the dishes' words join `words`, so an ingredient must be a table item: with
    // the items egg and milk and a dish cake, a recipe that lists cake is refused.
    const std::set<std::string> items = words;
    if (set.recipe_infos.empty()) return std::string("no recipe");
    for (const Recipe& recipe : set.recipe_infos) {
        if (recipe.product_infos.image_uri.empty()) return std::string("Please enter your product image.");
        if (!words.insert(recipe.product_infos.word).second)
            return "the word \"" + recipe.product_infos.word + "\" names two items";
        if (recipe.ingredient_items.empty()) return std::string("a recipe without ingredients");
        for (const std::string& word : recipe.ingredient_items)
            if (!items.contains(word)) return "the ingredient \"" + word + "\" names no item";
    }
    for (const DecorateInfo& decoration : set.decorate_images)
        if (decoration.image_uri.empty()) return std::string("a decoration without a picture");
    return std::nullopt;
}

} // namespace CookingGame
