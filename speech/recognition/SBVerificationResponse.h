#pragma once
#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

// The second vendor's verification answer, read by its JSON keys.
struct PhoneData {
    std::string phone;
    double quality_score = 0.0;
};
ENGINE_JSON(PhoneData, phone, quality_score)

struct WordBreakDown {
    std::string word;
    std::string target_transcription;
    double quality_score = 0.0;
    std::vector<PhoneData> phone_breakdown;
};
ENGINE_JSON(WordBreakDown, word, target_transcription, quality_score, phone_breakdown)

// One reference text (its category) and how well the recording matched it.
struct WordResult {
    std::string category;
    double hypothesis_score = 0.0;
    std::vector<WordBreakDown> word_breakdown;
};
ENGINE_JSON(WordResult, category, hypothesis_score, word_breakdown)

struct VerificationResponse {
    std::string user_id;
    std::vector<WordResult> results;
    std::string language_code;
    std::string result_id;
    std::string time;
};
ENGINE_JSON(VerificationResponse, user_id, results, language_code, result_id, time)

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
