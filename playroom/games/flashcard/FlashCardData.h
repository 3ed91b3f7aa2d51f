#pragma once
#include "activities/tracing/playroomgames/TagWordList.h"
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// The flash cards' words: the scene leaves the list empty and the words fetched by tag join it.
struct FlashCardData {
    std::vector<DicPhonicsData> word_data;

    // Every media address of the words, in word order, empty ones dropped.
    std::vector<std::string> GetURI() const { return TagWordList::PictureLinks(word_data); }
};
ENGINE_JSON(FlashCardData, word_data)
