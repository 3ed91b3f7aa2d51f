#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One picture word of a runner set; every field travels as text.
struct ItemInfo {
    std::string word;
    std::string image_uri;
    std::string hit_audio_uri;
    std::string voice_name;
    std::string tts_message;
    std::string scale; // percent, as text: a word object grows by scale/100 on each axis

    // The picture's and the hit sound's addresses, as they stand.
    std::vector<std::string> GetURI() const { return {image_uri, hit_audio_uri}; }
};
ENGINE_JSON(ItemInfo, word, image_uri, hit_audio_uri, voice_name, tts_message, scale)

namespace RunningGame {

enum class Character { DOVO = 0, PIRA = 1, FRILLO = 2 };
ENGINE_ENUM_NAMES(Character, {Character::DOVO, "DOVO"}, {Character::PIRA, "PIRA"}, {Character::FRILLO, "FRILLO"})
// The names are also the background sprites of the theme atlases.
enum class Theme { CITY = 0, JUNGLE = 1, SPACE = 2 };
ENGINE_ENUM_NAMES(Theme, {Theme::CITY, "CITY"}, {Theme::JUNGLE, "JUNGLE"}, {Theme::SPACE, "SPACE"})

// The content set of a game of type "RUNNINGGAME". The enumerations travel as
// their codes; bgm_volume and the items' scale as text, read where they are used.
struct RunningGameData {
    std::vector<ItemInfo> items_info;
    Character character = Character::DOVO;
    Theme theme = Theme::CITY;
    std::int32_t correct_count = 10;
    std::string sound_correct_uri;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string tts_message;
    std::string voice_name;
    std::string music_intro_uri;

    // The items' pictures and hit sounds, then the correct sound and the music, empties left out.
    std::vector<std::string> GetURI() const;
    // correct_count, or 5 below 1.
    std::int32_t GetCorrectCount() const;
};
ENGINE_JSON(RunningGameData, items_info, character, theme, correct_count, sound_correct_uri, bgm_uri, bgm_volume,
            tts_message, voice_name, music_intro_uri)

// A number written as text ("0.6"), none when the whole text does not read as one.
std::optional<float> ReadNumber(const std::string& text);

} // namespace RunningGame

// The older runner reads the same record under its own name.
namespace RunningGameV1 {

using Character = RunningGame::Character;
using Theme = RunningGame::Theme;

struct RunningGameData : RunningGame::RunningGameData {};
ENGINE_JSON_DERIVED(RunningGameData, RunningGame::RunningGameData)

} // namespace RunningGameV1
