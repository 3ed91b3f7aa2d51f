#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <utility>

// A game the teacher starts in a live class: its type ("TTS" for the tap game,
// started by the teacher action "play_tts"; "DD" for drag and drop, started by
// "play_dad"), the JSON text of one content set (not a list) and the seconds
// the class has to play it.
struct LiveGameData {
    std::string game_type;
    std::string game_data;
    std::int32_t game_duration = 0;

    LiveGameData() = default;
    LiveGameData(std::string type, std::string data, std::int32_t durationSec)
        : game_type(std::move(type)), game_data(std::move(data)), game_duration(durationSec) {}
};
ENGINE_JSON(LiveGameData, game_type, game_data, game_duration)
