#pragma once
#include "foundation/core/SingletonC.h"
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Task.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The client of the server's speech-word records: a practice run creates a record, each
// assessed word is uploaded into it with the child's recording, and the report and the list of
// recorded words are read back. Every request carries the child's token as it is.
class WordAnalytic : public SingletonC<WordAnalytic> {
public:
    using TextCallback = std::function<void(std::string)>;
    using VerificationResponse = TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse;

    static constexpr const char* kCreateRoute = "speech_word_record/record/create";
    static constexpr const char* kWordsRecordsRoute = "speech_word_record/record/words_records/";
    static constexpr const char* kReportRoute = "speech_word_record/report";
    static constexpr const char* kAllRecordsRoute = "speech_word_record/record/words/records";

    // The server's base address and the child's token.
    static std::string Address();
    static std::string TOKEN();

    // Posts the form field `test_id`; the answer text goes to the callback, a failure to the
    // network's common error handling.
    void CreateRecords(const std::string& test_id, TextCallback callback);
    // Uploads one word's recording with its score and assessment into the record; a failure is
    // only logged, as is an empty record id, which sends nothing. `category_name` is left out of
    // the form when empty.
    engine::Task<void> WordRecords(const std::string& record_id, std::vector<std::uint8_t> file,
                                   const std::string& sound_id, const std::string& text, int score,
                                   const engine::JsonValue& res, const std::string& standard_name,
                                   const std::string& level_name, const std::string& category_name);
    void GetWordReport(TextCallback callback);
    // One page of the recorded words, as the query field `page` (1 the first).
    void GetAllWordReport(TextCallback callback, int page = 1);

    // The upload form of an assessment: its keys in order, absent texts as null.
    static engine::JsonValue UploadJson(const VerificationResponse& response);
};
