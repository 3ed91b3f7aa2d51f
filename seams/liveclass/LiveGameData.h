#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

// A game the teacher starts in a live class: its type ("TTS" for the tap game,
// started by the teacher action "play_tts"; "DD" for drag and drop, started by
// "play_dad"), the JSON text of one content set (not a list) and the seconds
// the class has to play it.
struct LiveGameData {
    std::string game_type;
    std::string game_data;
    std::int32_t game_duration = 0;
};
ENGINE_JSON(LiveGameData, game_type, game_data, game_duration)

// An animated picture of the live class, as the picture pages of its games name one.
struct ActionAnimate {
    std::string resource_id;
    bool is_active = false;
};
ENGINE_JSON(ActionAnimate, resource_id, is_active)
