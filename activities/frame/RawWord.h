/*
 * Holds a word the way the content writes it and hands it on in two forms: ToGameWord gives an
 * activity its GameWord, while GetURI and SetLinks gather the links of the media it names. A new
 * media field has to be added to the struct, ENGINE_JSON, GetURI and ToGameWord alike.
 */
#pragma once
#include "activities/frame/GameWord.h"
#include "activities/frame/MediaData.h"
#include "activities/frame/TapToSayType.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <string>
#include <vector>

// One word of a picture game's content, as the content names its fields.
struct RawWord {
    std::string text;
    bool is_correct = false;
    std::string img_uri;
    std::string voice_name;
    std::string correct_img_uri;
    std::string sound_uri;
    bool is_multiple_media = false;
    std::vector<MediaData> multiple_media_list;
    std::string type;
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    bool is_correct_sprite_sheet = false;
    TapSpriteSheet correct_sprite_sheet_data;

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{img_uri, correct_img_uri, sound_uri};
        for (const MediaData& item : multiple_media_list) {
            links.push_back(item.image_uri);
            links.push_back(item.audio_uri);
        }
        return links;
    }

    GameWord ToGameWord() const {
        // Filled by position, so the order must follow GameWord's fields and not the ones above:
        // correct_img_uri comes before img_uri here. Two strings swapped would still compile.
        return {text,
                voice_name,
                is_correct,
                correct_img_uri,
                img_uri,
                sound_uri,
                is_multiple_media,
                multiple_media_list,
                type,
                is_sprite_sheet,
                sprite_sheet_data,
                is_correct_sprite_sheet,
                correct_sprite_sheet_data};
    }
};
// The links of a picture set: its own, then those of its words, empty ones left out.
inline std::vector<std::string> SetLinks(std::vector<std::string> links, const std::vector<RawWord>& words) {
    for (const RawWord& word : words) {
        const std::vector<std::string> own = word.GetURI();
        links.insert(links.end(), own.begin(), own.end());
    }
    // GetURI returns empty links too, so they are dropped here. Duplicates stay: "a", "", "a"
    // becomes "a", "a", in the same order.
    links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
    return links;
}

ENGINE_JSON(RawWord, text, is_correct, img_uri, voice_name, correct_img_uri, sound_uri, is_multiple_media,
            multiple_media_list, type, is_sprite_sheet, sprite_sheet_data, is_correct_sprite_sheet,
            correct_sprite_sheet_data)
