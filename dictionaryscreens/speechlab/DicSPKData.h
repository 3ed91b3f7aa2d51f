#pragma once
#include "seams/dictionary/DicLibraryData.h"
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/json/JsonMapping.h"

#include <vector>

namespace DicSpeaking {

// A speaking list as one record: its phonic words and the dictionary's word cards.
struct DicSPKData {
    std::vector<DicPhonicsData> word_list;
    std::vector<Dic_WordCard> phonic_list;
};
ENGINE_JSON(DicSPKData, word_list, phonic_list)

} // namespace DicSpeaking
