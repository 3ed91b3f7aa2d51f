#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// What a flying picture is: the targets are Item entries, every other kind flies as an obstacle.
enum class CollectType : std::int32_t { Player = -1, Item = 0, Obstacle = 1, Word = 2 };
ENGINE_ENUM_NAMES(CollectType, {CollectType::Player, "Player"}, {CollectType::Item, "Item"},
                  {CollectType::Obstacle, "Obstacle"}, {CollectType::Word, "Word"})

namespace FlyingGame {

// The flying character of a content set; each has its own object template.
enum class CharacterType : std::int32_t { Pira = 0, Dovo = 1, Pira_Plane = 2, Dovo_Plane = 3 };
ENGINE_ENUM_NAMES(CharacterType, {CharacterType::Pira, "Pira"}, {CharacterType::Dovo, "Dovo"},
                  {CharacterType::Pira_Plane, "Pira_Plane"}, {CharacterType::Dovo_Plane, "Dovo_Plane"})

// One kind of flying picture: a target caught `amount` times, or an obstacle.
struct ItemData {
    std::int32_t index = 0; // the target's counter, set at load
    std::string name;
    CollectType type = CollectType::Item;
    std::int32_t amount = 0;
    std::string image_uri;
    std::string hit_audio_uri;
    std::string voice_name;
    std::string tts_message;
};

// The character and its own sounds.
struct PlayerData {
    std::string hit_audio_uri;
    std::string particle_uri;
    bool is_hide_particle = false;
    CharacterType character = CharacterType::Pira;
};

// One scrolling layer of the backdrop; an empty speed keeps the layer's preset one.
struct ParallaxSubBackground {
    std::string sub_background_uri;
    std::string sub_background_speed;
};

// A flying game content set.
struct FlyingGameData : LearnedData {
    std::string _id;
    std::string main_background_uri;
    std::vector<ParallaxSubBackground> sub_background_list;
    std::string bgm_uri;
    std::vector<ItemData> item;
    PlayerData player_data;
    std::string timer;
    std::string theme_color;
    std::string voice_name;
    std::string tts_message;
    std::string introduction_voice_uri;
    std::string game_speed;

    // Every media link of the set, empty ones left out.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{main_background_uri, bgm_uri, introduction_voice_uri, player_data.hit_audio_uri,
                                       player_data.particle_uri};
        for (const ItemData& entry : item) {
            links.push_back(entry.image_uri);
            links.push_back(entry.hit_audio_uri);
        }
        for (const ParallaxSubBackground& layer : sub_background_list) links.push_back(layer.sub_background_uri);
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};

// The whole answer of the game-data request.
struct FlyingGameDataList {
    std::vector<FlyingGameData> flyingGames;
};

ENGINE_JSON(ItemData, index, name, type, amount, image_uri, hit_audio_uri, voice_name, tts_message)
ENGINE_JSON(PlayerData, hit_audio_uri, particle_uri, is_hide_particle, character)
ENGINE_JSON(ParallaxSubBackground, sub_background_uri, sub_background_speed)
ENGINE_JSON_DERIVED(FlyingGameData, LearnedData, _id, main_background_uri, sub_background_list, bgm_uri, item,
                    player_data, timer, theme_color, voice_name, tts_message, introduction_voice_uri, game_speed)
ENGINE_JSON(FlyingGameDataList, flyingGames)

} // namespace FlyingGame
