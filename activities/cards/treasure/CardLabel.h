#pragma once
#include "activities/frame/TapToSayType.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The rectangle of one treasure card, in percent (0 to 100) of its picture
// from the lower-left corner, as content text.
struct CardRectEvent {
    std::string startX;
    std::string startY;
    std::string endX;
    std::string endY;
};
ENGINE_JSON(CardRectEvent, startX, startY, endX, endY)

// One picture of a treasure hunt: a treasure to find (clickable) or a decoration.
struct Card {
    std::string _id;
    std::string name;
    std::string image_cover_uri;        // the hint's picture; blank: the holder's
    std::string image_holder_uri;       // the picture placed before it is found; blank: no treasure
    std::string image_colour_uri;       // the found picture
    std::string image_colour_sound_uri; // played when the found picture is tapped again
    std::string image_colour_size;      // scale of the found picture at rest; blank: 1
    bool is_sprite_sheet = false;
    TapSpriteSheet sprite_sheet_data;
    std::string voice_name;
    std::string tts_message; // said on finding it when it has no sound
    std::string sound_uri;   // played on finding it
    bool clickable = false;
    std::int32_t bg_image_index = 0; // its page when there are several

    std::vector<std::string> GetURI() const {
        return {image_cover_uri, image_holder_uri, image_colour_uri, image_colour_sound_uri, sound_uri};
    }
};
ENGINE_JSON(Card, _id, name, image_cover_uri, image_holder_uri, image_colour_uri, image_colour_sound_uri,
            image_colour_size, is_sprite_sheet, sprite_sheet_data, voice_name, tts_message, sound_uri, clickable,
            bg_image_index)

// One content set of the treasure hunt: its cards with their rectangles
// (entry i of rectEvent belongs to cards[i]), one background or several pages,
// the hint panel's colour, music and introduction.
struct CardLabel : LearnedData {
    std::string _id;
    std::string name;
    std::vector<Card> cards;
    std::vector<CardRectEvent> rectEvent;
    std::string background_uri;
    std::string theme_color;
    std::string voice_name;
    std::string tts_message;
    std::string introduction_voice_uri;
    std::string bgm_uri;
    bool is_muti_background_img = false;
    std::vector<std::string> background_multi_uri;

    // The set's media without the pages, blanks dropped.
    std::vector<std::string> GetURI() const {
        std::vector<std::string> links;
        for (const Card& card : cards) {
            const std::vector<std::string> own = card.GetURI();
            links.insert(links.end(), own.begin(), own.end());
        }
        links.insert(links.end(), {background_uri, introduction_voice_uri, bgm_uri});
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};
ENGINE_JSON_DERIVED(CardLabel, LearnedData, _id, name, cards, rectEvent, background_uri, theme_color, voice_name,
                    tts_message, introduction_voice_uri, bgm_uri, is_muti_background_img, background_multi_uri)

// The game data of a treasure-hunt game: its content sets.
struct MainCardLabel {
    std::string _id;
    std::vector<CardLabel> label_sets;
};
ENGINE_JSON(MainCardLabel, _id, label_sets)
