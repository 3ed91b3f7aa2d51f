#include "speech/recognition/Networking.h"

#include "speech/recognition/SpeechSettings.h"

#include "foundation/utility/Converters.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

ENGINE_JSON(NetworkRequest::PronAssessment, ReferenceText, GradingSystem, Granularity, Dimension)

NetworkRequest::~NetworkRequest() {
    if (webRequest_) webRequest_->Dispose();
}

void NetworkRequest::Send(const std::string& appKey, std::vector<std::uint8_t> bytes, std::int64_t index,
                          const std::string& region, const std::string& language, const std::string& refText) {
    netPacketIndex = index;
    const std::string address = SpeechSettings::SpeechToTextAddress(region) + "?language=" + language;
    engine::Debug::Log("mic requset (" + refText + ") clip:(" + std::to_string(bytes.size()) + ")  : " + address);
    webRequest_ = engine::WebRequest::Create(address, "POST");
    webRequest_->uploadHandler(std::make_shared<engine::UploadHandlerRaw>(std::move(bytes)));
    webRequest_->downloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
    webRequest_->SetRequestHeader(APPKEY, appKey);
    webRequest_->SetRequestHeader("Accept", "application/json;text/xml");
    webRequest_->SetRequestHeader("Content-Type", "audio/wav; codecs=audio/pcm; samplerate=16000");
    if (!refText.empty()) {
        const std::string assessment = engine::JsonUtility::ToJson(PronAssessment{refText});
        webRequest_->SetRequestHeader("Pronunciation-Assessment", Converters::EncodeBase64(assessment).value_or(""));
    }
    deadline_ = engine::Time::realtimeSinceStartupAsDouble() + SpeechSettings::RequestTimeout();
    webRequest_->SendWebRequest();
}

void NetworkRequest::Poll() {
    if (response || !webRequest_) return;
    if (!webRequest_->isDone()) {
        if (!engine::internal::DeadlineReached(engine::Time::realtimeSinceStartupAsDouble(), deadline_)) return;
        webRequest_->Abort();
        response = NetworkResponse{netPacketIndex, "", "Request timeout", 0};
    } else {
        const auto& handler = webRequest_->downloadHandler();
        response = NetworkResponse{netPacketIndex, handler ? handler->text() : "", webRequest_->error(),
                                   webRequest_->responseCode()};
    }
    webRequest_->Dispose();
    webRequest_.reset();
}

std::int64_t Networking::SendRequest(const std::string& appkey, std::vector<std::uint8_t> bytes,
                                     const std::string& refText, const std::string& server,
                                     const std::string& language) {
    auto request = std::make_unique<NetworkRequest>();
    ++_packetIndex;
    NetworkRequest& sent = *request;
    _networkRequests.push_back(std::move(request));
    sent.Send(appkey, std::move(bytes), _packetIndex, server, language, refText);
    return _packetIndex - 1;
}

void Networking::Update() {
    // Handlers may send new requests; those wait for the next frame.
    std::vector<std::unique_ptr<NetworkRequest>> pending = std::move(_networkRequests);
    _networkRequests.clear();
    std::vector<NetworkResponse> answered;
    for (auto& request : pending) {
        request->Poll();
        if (request->response) answered.push_back(std::move(*request->response));
        else _networkRequests.push_back(std::move(request));
    }
    for (const NetworkResponse& response : answered) NetworkResponseEvent.Invoke(response);
}

void Networking::Dispose() { _networkRequests.clear(); }

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
