#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

// One phonic of a word: the label shown and the assessed phoneme labels that
// belong to it, comma-separated.
struct DicPhoniceWordData {
    std::string phone;
    std::string match_character_string;
    std::string sound_uri;            // the phonic's own sound
    std::string suggestion_video_uri; // how to say it
    std::string suggestion_sound_uri;
};
ENGINE_JSON(DicPhoniceWordData, phone, match_character_string, sound_uri, suggestion_video_uri, suggestion_sound_uri)
