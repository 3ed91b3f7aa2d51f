#pragma once
#include "activities/frame/RectEvent.h"
#include "activities/frame/TapToSayType.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// One drop area of a drag-and-drop set. Index k of the by-state lists
// describes the container after k correct cards; index 0 is the empty one.
struct RawContianerStruc {
    std::int32_t match_key = 0;
    std::string text;
    std::vector<std::string> sounds;
    std::vector<std::string> tts_message;
    std::vector<std::string> voice_name;
    std::vector<std::string> images;
    std::int32_t nextIndex = 0;
    // Lower-left and upper-right corners, decimal text in percent of the play area.
    std::string startX;
    std::string startY;
    std::string endX;
    std::string endY;
    std::vector<bool> is_container_sprite_sheet_data;
    std::vector<TapSpriteSheet> container_sprite_sheet_data;

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links = sounds;
        links.insert(links.end(), images.begin(), images.end());
        return links;
    }
};
ENGINE_JSON(RawContianerStruc, match_key, text, sounds, tts_message, voice_name, images, nextIndex, startX, startY,
            endX, endY, is_container_sprite_sheet_data, container_sprite_sheet_data)

// One card of a drag-and-drop set; a key that no container has makes a distractor.
struct RawCardStruc {
    std::int32_t match_key = 0;
    std::string img_uri;
    std::string correct_sfx_uri;
    std::string correct_tts_message;
    std::string correct_voice_name;
    std::string sound_uri; // played when the card is picked up
    std::string tts_message;
    std::string voice_name;
    std::string text;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string drag_tts_message;
    std::string drag_voice_name;
    std::string drag_img_uri; // shown while the card is held
    bool is_drag_sprite_sheet = false;
    TapSpriteSheet drag_sprite_sheet_data;

    std::vector<std::string> GetURI() const { return {img_uri, correct_sfx_uri, sound_uri, drag_img_uri}; }
};
ENGINE_JSON(RawCardStruc, match_key, img_uri, correct_sfx_uri, correct_tts_message, correct_voice_name, sound_uri,
            tts_message, voice_name, text, is_sprite_sheet, sprite_sheet_data, drag_tts_message, drag_voice_name,
            drag_img_uri, is_drag_sprite_sheet, drag_sprite_sheet_data)

// A drag-and-drop content set as the server sends it.
struct RawGameStructure : LearnedData {
    std::string _id;
    std::string name;
    std::string voice_name;
    std::string tts_message; // the question spoken; `question` when empty
    std::string question;
    std::string sound_uri; // the recorded question
    std::string img_uri;   // the background picture
    std::string bgm_uri;
    std::vector<RawContianerStruc> containers;
    std::vector<RawCardStruc> choices;
    std::vector<RectEvent> rectEvent; // the card slots on the picture

    // Every media link of the set, empty ones left out.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{sound_uri, img_uri, bgm_uri};
        for (const RawContianerStruc& container : containers) {
            const std::vector<std::string> own = container.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        for (const RawCardStruc& card : choices) {
            const std::vector<std::string> own = card.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};
ENGINE_JSON_DERIVED(RawGameStructure, LearnedData, _id, name, voice_name, tts_message, question, sound_uri, img_uri,
                    bgm_uri, containers, choices, rectEvent)
