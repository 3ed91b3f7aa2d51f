/*
 * Sends clips through the networking object and turns each response into exactly one of three
 * events: failure, plain recognition or assessment. Init has to come before any request, since it
 * creates the networking object and subscribes to its responses; Update then drives it. The
 * request's number travels with the response into the event, so a subscriber can match an answer
 * to its request.
 */
#include "speech/recognition/AZSpeechVerificationManager.h"

#include "backend/net/LogRedaction.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

// Why an answer counts as a failure; nothing for a recognition that succeeded.
std::optional<std::string> FailureOf(const NetworkResponse& response,
                                     const engine::JsonResult<AZSpeechVerificationManager::AZSpeechResponse>& answer) {
    // The first matching check names the reason, so a 401 with an unreadable body is reported as
    // "status 401". The parse check has to stay ahead of the status check, which reads the parsed
    // answer.
    if (response.responseCode == 0) return "no answer: " + response.error;
    if (response.responseCode >= 400) return "status " + std::to_string(response.responseCode);
    if (response.response.empty()) return std::string("an empty answer");
    if (!answer) return "an answer that does not read: " + answer.error();
    if (answer->RecognitionStatus != "Success") return "the recognition status " + answer->RecognitionStatus;
    return std::nullopt;
}

} // namespace

void AZSpeechVerificationManager::Init() {
    _networking = std::make_unique<Networking>();
    listener_ = _networking->NetworkResponseEvent.Add(
        [this](const NetworkResponse& response) { NetworkResponseEventHandler(response); });
}

void AZSpeechVerificationManager::Update() {
    if (_networking) _networking->Update();
}

void AZSpeechVerificationManager::Dispose() {
    if (!_networking) return;
    // Unsubscribing first keeps a response raised during disposal from reaching this object.
    _networking->NetworkResponseEvent.Remove(listener_);
    _networking->Dispose();
}

void AZSpeechVerificationManager::Verification(std::vector<std::uint8_t> bytes,
                                               const std::vector<std::string>& refTexts, const std::string& server,
                                               const std::string& language) {
    // Only the first text is sent; an empty list gives an empty reference, which makes the same
    // request as Recognition.
    const std::string refText = refTexts.empty() ? std::string() : refTexts.front();
    _networking->SendRequest(std::move(bytes), refText, server, language);
}

void AZSpeechVerificationManager::Recognition(std::vector<std::uint8_t> bytes, const std::string& server,
                                              const std::string& language) {
    _networking->SendRequest(std::move(bytes), "", server, language);
}

void AZSpeechVerificationManager::NetworkResponseEventHandler(const NetworkResponse& response) {
    // The service's answer carries no key, but it is logged through the same
    // filter as every server answer.
    engine::Debug::Log("response:" + LogRedaction::LoggableBody("", response.response));
    const auto answer = engine::JsonUtility::FromJson<AZSpeechResponse>(response.response);
    if (auto failure = FailureOf(response, answer)) {
        engine::Debug::LogWarning("[Speech] request " + std::to_string(response.netPacketIndex) +
                                  " failed: " + *failure);
        // Subscribers get the response's own error text; the reason worked out above goes only to
        // the log.
        NetworkRequestFailedEvent.Invoke(response.error, response.netPacketIndex);
        return;
    }
    // The answer's content, not the method that made the request, selects the event. A list that
    // is present but empty still counts as an assessment, one without results.
    if (!answer->NBest) {
        RecognitionSuccessEvent.Invoke(answer->DisplayText, response.netPacketIndex);
        return;
    }
    VerificationSuccessEvent.Invoke(ToVerificationResponse(*answer, response.response), response.netPacketIndex);
}

VerificationResponse AZSpeechVerificationManager::ToVerificationResponse(const AZSpeechResponse& answer,
                                                                         const std::string& body) {
    VerificationResponse result;
    result.raw_data = body;
    for (const AZNBest& best : answer.NBest.value_or(std::vector<AZNBest>{})) {
        // The values go in by position, so their order has to follow the fields of WordResult.
        WordResult candidate{best.Display,           best.AccuracyScore, best.FluencyScore,
                             best.CompletenessScore, best.PronScore,     {}};
        for (const AZWords& word : best.Words.value_or(std::vector<AZWords>{})) {
            WordBreakDown entry{word.Word, word.ErrorType, std::nullopt, word.AccuracyScore, std::nullopt};
            // Only the first syllable is kept: for "ba", "na", "na" the transcription is "ba".
            if (word.Syllables && !word.Syllables->empty())
                entry.target_transcription = word.Syllables->front().Syllable;
            if (word.Phonemes) {
                // Created before the loop, so an empty phoneme list gives an empty breakdown,
                // while a missing list leaves none at all.
                entry.phone_breakdown.emplace();
                for (const AZPhoneme& phoneme : *word.Phonemes)
                    entry.phone_breakdown->push_back({phoneme.Phoneme, phoneme.AccuracyScore});
            }
            candidate.word_breakdown.push_back(std::move(entry));
        }
        result.results.push_back(std::move(candidate));
    }
    return result;
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
