#pragma once
#include "activities/tracing/playroomgames/TagWordList.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

namespace HideAndSeek {

// The words of one hunt.
struct HideAndSeekData {
    std::vector<DicPhonicsData> word_data;

    // Every word's picture link, empty ones dropped.
    std::vector<std::string> GetURI() const { return TagWordList::PictureLinks(word_data); }
};
ENGINE_JSON(HideAndSeekData, word_data)

} // namespace HideAndSeek
