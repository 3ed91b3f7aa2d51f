#pragma once
#include "engine/json/JsonMapping.h"

#include <string>

// The settings of a home cell's game, read from the game's JSON; every field
// is text, the volume a decimal number in text.
struct HomeCellGamePlayRoomData {
    std::string bg_uri;
    std::string bgm_uri;
    std::string bgm_volume;
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;
};
ENGINE_JSON(HomeCellGamePlayRoomData, bg_uri, bgm_uri, bgm_volume, music_intro_uri, tts_message, voice_name)
