/*
 * Builds the requests for the speech-word records and hands them to the network manager.
 * CreateRecords and the two report getters go through Send and answer by callback, whereas
 * WordRecords is a coroutine that awaits its response and only logs the outcome. A run needs its
 * record created first, since the upload puts that record's id into its path. UploadJson turns an
 * assessment into a JSON value and sends nothing itself.
 */
#include "speechscreens/lab/WordAnalytic.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"

#include <optional>

namespace {

using Request = VorlexNetworkManager::Request;

// Takes the request over and gives it back with the token header set, so calls can be nested
// around the request's creation. The token is fetched anew for each request.
Request Authorized(Request request) {
    request->SetRequestHeader("Authorization", WordAnalytic::TOKEN());
    return request;
}

Request JsonGet(const std::string& url) {
    Request request = Authorized(engine::WebRequest::Get(url));
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

engine::JsonValue TextOrNull(const std::optional<std::string>& text) {
    return text ? engine::JsonValue(*text) : engine::JsonValue(nullptr);
}

// Without a network manager the request is dropped and the callback never runs, so callers must
// not count on an answer.
void Send(Request request, WordAnalytic::TextCallback callback) {
    if (VorlexNetworkManager* network = VorlexNetworkManager::Instance())
        network->SendWebRequestAsync(std::move(request), std::move(callback), &VorlexNetworkManager::CheckError);
}

} // namespace

// Routes are appended directly to this address, with no slash added between them.
std::string WordAnalytic::Address() {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    return network ? network->Address() : std::string();
}

std::string WordAnalytic::TOKEN() { return VorlexNetworkManager::CHILDTOKEN(); }

void WordAnalytic::CreateRecords(const std::string& test_id, TextCallback callback) {
    engine::WWWForm form;
    form.AddField("test_id", test_id);
    Send(Authorized(engine::WebRequest::Post(Address() + kCreateRoute, form)), std::move(callback));
}

engine::Task<void> WordAnalytic::WordRecords(const std::string& record_id, std::vector<std::uint8_t> file,
                                             const std::string& sound_id, const std::string& text, int score,
                                             const engine::JsonValue& res, const std::string& standard_name,
                                             const std::string& level_name, const std::string& category_name) {
    // A recording belongs to its run's record: without one the path would name none.
    if (record_id.empty()) {
        engine::Debug::LogError("Error uploading file: no word record for '" + text + "'");
        co_return;
    }
    // Each value is a part of its own, so no text of it can add or end a field.
    engine::WWWForm form;
    form.AddField("record_id ", record_id);
    form.AddBinaryData("file", std::move(file), "file.dat", "application/octet-stream");
    form.AddField("sound_id", sound_id);
    form.AddField("text", text);
    form.AddField("score", std::to_string(score));
    // The assessment travels as one text field holding serialized JSON, not as separate form
    // fields.
    form.AddField("data", res.dump());
    form.AddField("standard_name", standard_name);
    form.AddField("level_name", level_name);
    if (!category_name.empty()) form.AddField("category_name", category_name);
    // The id becomes part of the path, so it is escaped; a slash or question mark in it would
    // otherwise change the route.
    Request request = Authorized(
        engine::WebRequest::Post(Address() + kWordsRecordsRoute + engine::WebRequest::EscapeURL(record_id), form));
    // The reference parameters are all read before this suspension, and only the response is used
    // after it. Code added below must not touch them unless the caller keeps them alive until the
    // task ends.
    const VorlexNetworkManager::Response response = co_await VorlexNetworkManager::SendAndLog(std::move(request));
    if (response.success) engine::Debug::Log("File uploaded successfully!");
    else engine::Debug::LogWarning("Error uploading file: " + response.errorText);
}

void WordAnalytic::GetWordReport(TextCallback callback) {
    Send(JsonGet(Address() + kReportRoute), std::move(callback));
}

void WordAnalytic::GetAllWordReport(TextCallback callback, int page) {
    const std::string query = VorlexNetworkManager::Query({{"page", std::to_string(page)}});
    Send(JsonGet(Address() + kAllRecordsRoute + query), std::move(callback));
}

// Builds the tree from the inside out: phones go into their word, words into their result, results
// into the root. Lists keep the order of the response.
engine::JsonValue WordAnalytic::UploadJson(const VerificationResponse& response) {
    engine::JsonValue results = engine::JsonValue::array();
    for (const auto& result : response.results) {
        engine::JsonValue words = engine::JsonValue::array();
        for (const auto& word : result.word_breakdown) {
            // Null and an empty array mean different things here: a word without a phone breakdown
            // keeps null, one with an empty breakdown gets an empty array, and one with two phones
            // gets an array of two objects.
            engine::JsonValue phones = nullptr;
            if (word.phone_breakdown) {
                phones = engine::JsonValue::array();
                for (const auto& phone : *word.phone_breakdown)
                    phones.push_back({{"phone", phone.phone}, {"quality_score", phone.quality_score}});
            }
            words.push_back({{"word", word.word},
                             {"ErrorType", TextOrNull(word.ErrorType)},
                             {"target_transcription", TextOrNull(word.target_transcription)},
                             {"quality_score", word.quality_score},
                             {"phone_breakdown", phones}});
        }
        results.push_back({{"category", result.category},
                           {"hypothesis_score", result.hypothesis_score},
                           {"FluencyScore", result.FluencyScore},
                           {"CompletenessScore", result.CompletenessScore},
                           {"PronScore", result.PronScore},
                           {"word_breakdown", words}});
    }
    // Missing texts still get their key, with null as the value, so the root has the same six keys
    // for every response.
    return {{"user_id", TextOrNull(response.user_id)},
            {"results", results},
            {"language_code", TextOrNull(response.language_code)},
            {"result_id", TextOrNull(response.result_id)},
            {"time", TextOrNull(response.time)},
            {"raw_data", response.raw_data}};
}
