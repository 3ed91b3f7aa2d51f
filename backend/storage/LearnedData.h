#pragma once
#include "backend/storage/ScoreWords.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// Base of every game's content set: the words, sentences and phonics it
// teaches and what finishing it earns. Each game's own record extends it.
struct LearnedData {
    // One reward entry: a currency such as "jewel" and its amount (negative takes away).
    struct Reward {
        std::string name;
        std::int32_t amount = 0;
    };

    std::vector<ScoreWords> learned_words;
    std::vector<ScoreWords> incidental_words;
    std::vector<ScoreWords> sentence;
    std::vector<ScoreWords> phonic;
    std::vector<Reward> reward;
};
ENGINE_JSON(LearnedData::Reward, name, amount)
ENGINE_JSON(LearnedData, learned_words, incidental_words, sentence, phonic, reward)
