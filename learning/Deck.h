#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/graphics/Sprite.h"
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Frame layout of a card picture cut from a sprite sheet.
struct MMSpriteSheetData {
    std::int32_t column = 0;      // frames across
    std::int32_t row = 0;         // frames down
    std::int32_t frame_ms = 0;    // milliseconds per frame
    std::int32_t loop_count = 0;
};
ENGINE_JSON(MMSpriteSheetData, column, row, frame_ms, loop_count)

// One word of a deck: its picture, the word, which of its letters the
// missing-letters game hides, its sounds and the words that sound the same.
struct WordCard {
    std::string _id;
    std::string img_uri;
    std::string text;            // the word; counted in UTF-16 code units
    std::string missing_index;   // comma-separated positions to hide; empty: chosen at random
    std::vector<std::int32_t> missingWord;  // positions to hide, worked out by Init
    bool isMatchSound = true;    // carried with the card; drawn at random by Init
    std::string voice_name;
    std::string tts_message;
    std::string sound_uri;
    std::shared_ptr<engine::Sprite> img;  // loaded picture (run time)
    std::string homophone;       // comma-separated words that sound the same
    std::vector<std::string> homophoneList;
    std::string missing_voice_name;
    std::string missing_tts_message;
    std::string missing_sound_uri;
    std::shared_ptr<engine::Sprite> frontcardImg;  // loaded front and back images (run time)
    std::shared_ptr<engine::Sprite> BackcardImg;
    std::string front_img_uri;
    std::string back_img_uri;
    bool is_sprite_sheet = false;
    MMSpriteSheetData sprite_sheet_data;

    WordCard() = default;
    WordCard(std::string word, std::string rawMissingWord, std::string img_uri, bool isMatchSound);

    // Prepares the card for a game: splits the homophones, works out the
    // positions to hide, clears the loaded picture and draws isMatchSound.
    // An empty word, or a position that is not a number or lies outside the
    // word, fails: the card logs an error, keeps no positions and returns false.
    bool Init();
    // [img_uri, sound_uri, missing_sound_uri], empty entries included.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON(WordCard, _id, img_uri, text, missing_index, missingWord, isMatchSound, voice_name, tts_message,
            sound_uri, homophone, homophoneList, missing_voice_name, missing_tts_message, missing_sound_uri,
            front_img_uri, back_img_uri, is_sprite_sheet, sprite_sheet_data)

// The content set of the missing-letters game and the mix-and-match cards.
struct Deck : LearnedData {
    std::string _id;
    std::vector<WordCard> cards;
    std::string name;
    std::string deck_thumbnail;
    bool access = false;  // carried in the data; not read
    std::string bgm_uri;
    std::string voice_name;
    std::string tts_message;
    std::string introduction_voice_uri;
    std::string background_image_uri;

    // Prepares every card in order; false when any of them failed.
    bool Init();
    // Media to download: each card's picture, sound and hidden-letter sound,
    // then the deck's music, introduction and background; empty addresses
    // are left out, repeats kept.
    std::vector<std::string> GetURI() const;
};
ENGINE_JSON_DERIVED(Deck, LearnedData, _id, cards, name, deck_thumbnail, access, bgm_uri, voice_name, tts_message,
                    introduction_voice_uri, background_image_uri)

struct DeckCategory {
    std::string _id;
    std::string category;
    std::vector<Deck> name_list;
};
ENGINE_JSON(DeckCategory, _id, category, name_list)
