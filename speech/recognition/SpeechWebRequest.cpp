/*
 * Carries one request from Send to a single answer. Poll returns none until the request is done or
 * its deadline has passed, then releases it, so that later polls return none until the next Send.
 */
#include "speech/recognition/SpeechWebRequest.h"

#include "speech/recognition/SpeechSettings.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

SpeechWebRequest::~SpeechWebRequest() {
    if (webRequest_) webRequest_->Dispose();
}

void SpeechWebRequest::Send(std::shared_ptr<engine::WebRequest> request) {
    webRequest_ = std::move(request);
    webRequest_->downloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
    deadline_ = engine::Time::realtimeSinceStartupAsDouble() + SpeechSettings::RequestTimeout();
    webRequest_->SendWebRequest();
}

std::optional<SpeechWebRequest::Answer> SpeechWebRequest::Poll() {
    if (!webRequest_) return std::nullopt;
    Answer answer;
    // Asked before the deadline, so an answer that is already in still counts when the poll itself
    // comes late.
    if (!webRequest_->isDone()) {
        if (!engine::internal::DeadlineReached(engine::Time::realtimeSinceStartupAsDouble(), deadline_))
            return std::nullopt;
        webRequest_->Abort();
        answer.error = "Request timeout";
    } else {
        const auto& handler = webRequest_->downloadHandler();
        answer = Answer{handler ? handler->text() : "", webRequest_->error(), webRequest_->responseCode()};
    }
    // Released after the text, error and status have been copied into the answer.
    webRequest_->Dispose();
    webRequest_.reset();
    return answer;
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
