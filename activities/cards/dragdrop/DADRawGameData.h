/*
 * Holds plain values that are written to JSON text on one side and read back on the other. The
 * field lists in ENGINE_JSON decide what makes the trip, so a new field must be added there as
 * well or its value is lost on the way.
 */
#pragma once
#include "activities/frame/TapToSayType.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// The activity's form of a drag-and-drop set, handed to the game's manager as
// JSON text: every container carries the whole card list.
struct DADRawCardResource {
    bool isCorrect = false;
    std::int32_t CardTarget = 0;
    std::string CardText;
    std::string CardImageURL;
    std::string tts_message;
    std::string voice_name;
    std::string CardSoundURL;
    std::string correct_tts_message;
    std::string correct_voice_name;
    std::string correct_sfx_uri;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string drag_img_uri;
    bool is_drag_sprite_sheet = false;
    TapSpriteSheet drag_sprite_sheet_data;
};
// The field names serve as the JSON keys, so renaming one changes the text that is passed on.
ENGINE_JSON(DADRawCardResource, isCorrect, CardTarget, CardText, CardImageURL, tts_message, voice_name, CardSoundURL,
            correct_tts_message, correct_voice_name, correct_sfx_uri, is_sprite_sheet, sprite_sheet_data, drag_img_uri,
            is_drag_sprite_sheet, drag_sprite_sheet_data)

struct DADRawDropAreaResource {
    std::int32_t index = 0; // the match key
    std::string DropAreaName;
    // These lists are the counterparts of those in RawContianerStruc, where entry k belongs to the
    // state after k correct cards: a container for two cards has entries 0, 1 and 2.
    std::vector<std::string> Sound_uri;
    std::vector<std::string> tts_message;
    std::vector<std::string> voice_name;
    std::vector<std::string> Img_uri;
    // Corners as numbers, where RawContianerStruc has decimal text: "12.5" there is 12.5 here.
    double startX = 0.0;
    double startY = 0.0;
    double endX = 0.0;
    double endY = 0.0;
    // Held by value, so changing a card under one container leaves its copies under the others as
    // they were.
    std::vector<DADRawCardResource> CardList;
    std::vector<bool> is_container_sprite_sheet_data;
    std::vector<TapSpriteSheet> container_sprite_sheet_data;
};
ENGINE_JSON(DADRawDropAreaResource, index, DropAreaName, Sound_uri, tts_message, voice_name, Img_uri, startX, startY,
            endX, endY, CardList, is_container_sprite_sheet_data, container_sprite_sheet_data)

struct DADRawGameData {
    std::string ActivityName;
    std::string Background_uri;
    std::string bgm_uri;
    std::string sound_uri;
    std::string question;
    std::string voice_name;
    std::vector<DADRawDropAreaResource> DropAreaList;
};
ENGINE_JSON(DADRawGameData, ActivityName, Background_uri, bgm_uri, sound_uri, question, voice_name, DropAreaList)
