#pragma once
#include "seams/activities/TapSpriteSheet.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ShootingArrow {

// One word of a shooting-arrow set: its picture (one picture or a sheet of
// frames), the sound of a destroyed target (empty: the word is spoken), how
// many of its targets must be destroyed and how many hits a target takes.
struct ShootingWord {
    std::string word;
    std::string image_uri;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string sound_uri;
    std::int32_t collect_count = 0;
    std::int32_t hit_point = 0;

    // The picture and the sound, empties left out.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(ShootingWord, word, image_uri, is_sprite_sheet, sprite_sheet_data, sound_uri, collect_count, hit_point)

// The one obstacle kind of a set: a target that takes hits and counts for nothing.
struct Obstacle {
    std::string image_uri;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string sound_uri;

    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(Obstacle, image_uri, is_sprite_sheet, sprite_sheet_data, sound_uri)

// The content set of a game of type "SHOOTING_ARROW". A set without an
// obstacle reads as one whose obstacle has no picture: no obstacle shows.
struct ShootingArrowData {
    std::string background_uri;
    std::string bgm_uri;
    std::string tts_message;
    std::string voice_name;
    std::string music_intro_uri;
    std::vector<ShootingWord> shooting_word;
    Obstacle obstacle;
    // Ours: the enemy comes in every game of this set, as when the scene sets it.
    bool enemy_spawn = false;

    // Each word's picture and sound, then the background, the music and the
    // introduction, empties left out (the obstacle's are not listed).
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(ShootingArrowData, background_uri, bgm_uri, tts_message, voice_name, music_intro_uri, shooting_word,
            obstacle, enemy_spawn)

// What makes the set unplayable, none when it plays: a set in which no word is
// to be collected could never end, and two words of one text would share one
// counter of the score board.
std::optional<std::string> Unplayable(const ShootingArrowData& set);

} // namespace ShootingArrow
