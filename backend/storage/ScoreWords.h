#pragma once
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>

// A word the child met, with its picture.
struct WordsData {
    std::string word;
    std::string img_uri;
};
ENGINE_JSON(WordsData, word, img_uri)

// A learned word with the child's speaking and listening scores, as the
// learning-point route takes it.
struct ScoreWords : WordsData {
    std::int32_t speaking = 0;
    std::int32_t listening = 0;
};
ENGINE_JSON_DERIVED(ScoreWords, WordsData, speaking, listening)
