#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

// One phonic part of a word: its letters as shown, its recorded sound and
// the sound and video that show how to say it, the headword's letters it
// covers, and how the phonics animation plays it.
struct DicPhoniceWordData {
    std::int32_t index = 0;
    std::string phone; // also spoken by text-to-speech when soundUri is empty
    std::string soundUri;
    std::string suggest_video_uri;
    std::string suggest_sound_uri;
    std::string match_character_string;
    std::int32_t repeat = 0;    // plays of its sound; 0 and 1 both play it once
    std::int32_t playWith = -1; // the part it sounds with; -1 on its own
    bool skip = false;          // not played in its own turn
};
ENGINE_JSON(DicPhoniceWordData, index, phone, soundUri, suggest_video_uri, suggest_sound_uri, match_character_string,
            repeat, playWith, skip)
