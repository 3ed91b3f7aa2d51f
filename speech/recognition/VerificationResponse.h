#pragma once
#include "engine/json/JsonMapping.h"

#include <optional>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// One phoneme of a word and its accuracy, 0 to 100.
struct PhoneData {
    std::string phone;
    double quality_score = 0.0;
};
ENGINE_JSON(PhoneData, phone, quality_score)

// One word of a candidate.
struct WordBreakDown {
    std::string word;
    std::optional<std::string> ErrorType;            // none when the service gave none
    std::optional<std::string> target_transcription; // the first syllable; none without syllables
    double quality_score = 0.0;
    std::optional<std::vector<PhoneData>> phone_breakdown; // none without phonemes
};
ENGINE_JSON(WordBreakDown, word, ErrorType, target_transcription, quality_score, phone_breakdown)

// One recognition candidate with its scores, 0 to 100.
struct WordResult {
    std::string category; // the candidate's display text
    double hypothesis_score = 0.0;
    double FluencyScore = 0.0;
    double CompletenessScore = 0.0;
    double PronScore = 0.0;
    std::vector<WordBreakDown> word_breakdown;
};
ENGINE_JSON(WordResult, category, hypothesis_score, FluencyScore, CompletenessScore, PronScore, word_breakdown)

// A pronunciation assessment: the candidates in the service's order and its
// whole answer. The other texts are filled by whoever uploads it.
struct VerificationResponse {
    std::optional<std::string> user_id;
    std::vector<WordResult> results;
    std::optional<std::string> language_code;
    std::optional<std::string> result_id;
    std::optional<std::string> time;
    std::string raw_data;
};
ENGINE_JSON(VerificationResponse, user_id, results, language_code, result_id, time, raw_data)

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
