#pragma once
#include <string>
#include <utility>
#include <vector>

namespace SpeechLabAddOn {

// One phonic of a spoken word: its label, the assessed phoneme labels that
// count for it, their mean score and how many of them matched.
struct PhoneData {
    std::string phone;
    std::vector<std::string> phoneMatch;
    int quality_score = 0;
    int slotCount = 0;
};

// The result of one word of a set: its score (0 after an error) and one entry
// per phonic, none after an error.
struct SpeechWordResult {
    std::string word;
    float score = 0.0f;
    std::vector<PhoneData> phoneData;

    SpeechWordResult(std::string word, float score) : word(std::move(word)), score(score) {}
    explicit SpeechWordResult(std::string word) : word(std::move(word)) {}
};

} // namespace SpeechLabAddOn
