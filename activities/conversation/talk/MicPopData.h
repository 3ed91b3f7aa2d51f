#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// A content set of the talk activity: one word the child says after a
// question sound, over a picture with optional background and music.
struct MicPopData : LearnedData {
    std::string _id;
    std::string word;     // the expected word; trimmed before use
    std::string question; // carried in the data, not read
    std::string sound_uri;
    std::int32_t nextIndex = 0; // the lesson video to continue with; 0: the next game
    std::string img_uri;
    std::string background_image_uri;
    std::string bgm_uri;

    // The links of the set for the content-link check, empty ones kept.
    std::vector<std::string> GetURI() const { return {sound_uri, img_uri, background_image_uri, bgm_uri}; }
};
ENGINE_JSON_DERIVED(MicPopData, LearnedData, _id, word, question, sound_uri, nextIndex, img_uri, background_image_uri,
                    bgm_uri)
