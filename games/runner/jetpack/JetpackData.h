#pragma once
#include "engine/json/JsonMapping.h"

#include <optional>
#include <string>
#include <vector>

namespace JetPack {

// One word of the jetpack game: its picture, how many times it must be collected (a whole number
// written as text), and the sound or the speech that plays when it is collected.
struct ItemInfo {
    std::string word;
    std::string image_uri;
    std::string collect_count;
    std::string sound_uri;
    std::string voice_name;
    std::string tts_message;

    // The picture's and the sound's links without empty entries.
    std::vector<std::string> GetURI() const;
    // The times the word must be collected; none when the text is no whole number of one or more.
    std::optional<int> CollectCount() const;
};
ENGINE_JSON(ItemInfo, word, image_uri, collect_count, sound_uri, voice_name, tts_message)

// The jetpack game's keys of a RUNNINGGAME set.
struct JetpackGameData {
    std::string tts_message;
    std::string voice_name;
    std::string music_intro_uri;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string main_bg_uri;
    std::string sub_bg_1_uri;
    std::string sub_bg_2_uri;
    std::string obstacle_uri;
    std::vector<ItemInfo> item_info;
    std::string _id;

    // Every item's picture and sound, then the introduction, the music, the backgrounds and the
    // wall, without empty entries.
    std::vector<std::string> GetURI() const;
    // The music's volume; a text that is no number plays at 1.
    float MusicVolume() const;
    // What in the set cannot be played, none when it plays: a count that is no whole number, or
    // a word named twice.
    std::optional<std::string> Unplayable() const;
};
ENGINE_JSON(JetpackGameData, tts_message, voice_name, music_intro_uri, bgm_uri, bgm_volume, main_bg_uri, sub_bg_1_uri,
            sub_bg_2_uri, obstacle_uri, item_info, _id)

} // namespace JetPack
