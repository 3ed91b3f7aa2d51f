#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SlidePuzzle {

// The picture of a puzzle, its word and its sounds.
struct SlideCardData {
    std::string name;
    std::string image_uri;
    std::string voice_name;
    std::string tts_message;
    std::string sound_uri;
    std::string tap_sound_uri; // played at every slide; empty: the named sound "Correct"

    // Empty links included.
    std::vector<std::string> GetURI() const { return {image_uri, sound_uri, tap_sound_uri}; }
};

// A content set of the slide puzzle.
struct SlidePuzzleData : LearnedData {
    std::string _id;
    std::string background_uri;
    std::string bgm_uri;
    std::int32_t size = 0; // tiles per row and per column
    std::string voice_name;
    std::string tts_message;
    std::string introduction_voice_uri;
    bool is_auto_generate = false;        // shuffle by 1 to 4 moves
    std::int32_t generate_move_count = 0; // the moves otherwise
    std::optional<SlideCardData> card;    // a set without one cannot be played

    std::vector<std::string> GetURI() const {
        std::vector<std::string> links{background_uri, bgm_uri, introduction_voice_uri};
        if (card) links.insert(links.end(), {card->image_uri, card->sound_uri, card->tap_sound_uri});
        links.erase(std::remove(links.begin(), links.end(), std::string()), links.end());
        return links;
    }
};

ENGINE_JSON(SlideCardData, name, image_uri, voice_name, tts_message, sound_uri, tap_sound_uri)
ENGINE_JSON_DERIVED(SlidePuzzleData, LearnedData, _id, background_uri, bgm_uri, size, voice_name, tts_message,
                    introduction_voice_uri, is_auto_generate, generate_move_count, card)

} // namespace SlidePuzzle
