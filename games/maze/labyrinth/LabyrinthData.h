#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// The six places where a maze's start or goal cell can lie (travel as their code).
enum class LRPointPosition { TopLeft = 0, TopRight = 1, MidLeft = 2, MidRight = 3, BotLeft = 4, BotRight = 5 };

// The head's picture as a sheet of frames: frames across and down, milliseconds a frame and
// passes through the frames (-1 for ever).
struct LRSpriteSheetData {
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t frame_ms = 0;
    std::int32_t loop_count = 0;
};
ENGINE_JSON(LRSpriteSheetData, column, row, frame_ms, loop_count)

struct SpriteHeadData {
    std::string head_uri;
    bool is_sprite_sheet = false;
    LRSpriteSheetData labyrinth_sprite_sheet_data;
};
ENGINE_JSON(SpriteHeadData, head_uri, is_sprite_sheet, labyrinth_sprite_sheet_data)

// The character's pictures; the neck's texture also textures the neck line.
struct LRCharacterData {
    SpriteHeadData head_data;
    std::string body_uri;
    std::string neck_uri;
};
ENGINE_JSON(LRCharacterData, head_data, body_uri, neck_uri)

// The picture waiting on a round's goal cell and its word.
struct LRItemInfo {
    std::string word;
    std::string image_uri;
    std::string voice_name;
    std::string tts_message;

    std::vector<std::string> GetURI() const { return {image_uri}; }
};
ENGINE_JSON(LRItemInfo, word, image_uri, voice_name, tts_message)

struct LRGameRound {
    LRItemInfo items_info;
    LRPointPosition start_point = LRPointPosition::TopLeft;
    LRPointPosition end_point = LRPointPosition::TopLeft;

    // The item's links without empty entries.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(LRGameRound, items_info, start_point, end_point)

// One labyrinth set, the reply of the game-data request of type "LABYRINTH".
struct LabyrinthGameData {
    LRCharacterData character_info;
    std::vector<LRGameRound> game_round;
    std::int32_t size_area = 0;
    std::string background_uri;
    std::string ground_uri;
    std::string wall_uri;
    std::string collect_sfx;
    std::string bgm_uri;
    std::string bgm_volume; // read but not used: the music plays at a fixed volume
    std::string music_intro_uri;
    std::string tts_message;
    std::string voice_name;
    std::string _id; // the set's id, as the frame keeps sets by it

    // The links the content check looks at: the music alone, without empty entries.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(LabyrinthGameData, character_info, game_round, size_area, background_uri, ground_uri, wall_uri, collect_sfx,
            bgm_uri, bgm_volume, music_intro_uri, tts_message, voice_name, _id)

// Whether a place code is one of the six places.
bool IsPlace(LRPointPosition place);
