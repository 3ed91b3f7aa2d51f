/*
 * Sends WAV recordings to the speech-to-text address and reports each answer as an event.
 * Networking numbers and queues the requests; its Update gathers the finished ones through
 * TakeAnswers and raises NetworkResponseEvent. A NetworkRequest first waits for an access token,
 * trying again on each Poll, and then waits for its transfer. Either wait ends by setting
 * response, after which Poll does nothing more.
 */
#include "speech/recognition/Networking.h"

#include "speech/recognition/SpeechServiceToken.h"
#include "speech/recognition/SpeechSettings.h"

#include "foundation/utility/Converters.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <utility>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

ENGINE_JSON(NetworkRequest::PronAssessment, ReferenceText, GradingSystem, Granularity, Dimension)

void NetworkRequest::Send(std::vector<std::uint8_t> bytes, std::int64_t index, const std::string& region,
                          const std::string& language, const std::string& refText) {
    netPacketIndex = index;
    bytes_ = std::move(bytes);
    address_ = SpeechSettings::SpeechToTextAddress(region) + "?language=" + language;
    refText_ = refText;
    // Taken before the first try, so only failures after this point count against the request:
    // with 3 here, it fails once the count reaches 4.
    tokenFailures_ = SpeechServiceToken::Failures();
    SendWithToken();
}

void NetworkRequest::SendWithToken() {
    const std::optional<std::string> token = SpeechServiceToken::Current();
    if (!token) return;
    sent_ = true;
    token_ = *token;
    engine::Debug::Log("mic requset (" + refText_ + ") clip:(" + std::to_string(bytes_.size()) + ")  : " + address_);
    auto request = engine::WebRequest::Create(address_, "POST");
    // Hands the recording over and leaves bytes_ empty, so the log line above has to read the size
    // first.
    request->uploadHandler(std::make_shared<engine::UploadHandlerRaw>(std::exchange(bytes_, {})));
    request->SetRequestHeader("Authorization", "Bearer " + token_);
    request->SetRequestHeader("Accept", "application/json;text/xml");
    request->SetRequestHeader("Content-Type", "audio/wav; codecs=audio/pcm; samplerate=16000");
    // An empty reference text leaves the header out, which makes the request a plain recognition.
    if (!refText_.empty()) {
        const std::string assessment = engine::JsonUtility::ToJson(PronAssessment{refText_});
        request->SetRequestHeader("Pronunciation-Assessment", Converters::EncodeBase64(assessment).value_or(""));
    }
    webRequest_.Send(std::move(request));
}

void NetworkRequest::Poll() {
    if (response) return;
    if (!sent_) {
        // The token is tried before the failure count is checked, so a token that is there now
        // wins over an earlier failure.
        SendWithToken();
        if (!sent_ && SpeechServiceToken::Failures() > tokenFailures_)
            response = NetworkResponse{netPacketIndex, "", SpeechServiceToken::LastError(), 0};
        return;
    }
    auto answer = webRequest_.Poll();
    if (!answer) return;
    // A token the service refuses (it ended early) is not used again.
    if (answer->responseCode == 401) SpeechServiceToken::Forget(token_);
    response = NetworkResponse{netPacketIndex, answer->body, answer->error, answer->responseCode};
}

std::int64_t Networking::SendRequest(std::vector<std::uint8_t> bytes, const std::string& refText,
                                     const std::string& server, const std::string& language) {
    auto request = std::make_unique<NetworkRequest>();
    ++_packetIndex;
    NetworkRequest& sent = *request;
    _networkRequests.push_back(std::move(request));
    // The queue already owns the request; the reference holds because moving the unique_ptr did
    // not move the object.
    sent.Send(std::move(bytes), _packetIndex, server, language, refText);
    // The first request carries number 1 in its answer while this returns 0.
    return _packetIndex - 1;
}

void Networking::Update() {
    for (const NetworkResponse& response : TakeAnswers(_networkRequests)) NetworkResponseEvent.Invoke(response);
}

// _packetIndex is left as it is, so later requests do not reuse numbers.
void Networking::Dispose() { _networkRequests.clear(); }

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
