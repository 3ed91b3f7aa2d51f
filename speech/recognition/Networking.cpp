#include "speech/recognition/Networking.h"

#include "speech/recognition/SpeechSettings.h"

#include "foundation/utility/Converters.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

ENGINE_JSON(NetworkRequest::PronAssessment, ReferenceText, GradingSystem, Granularity, Dimension)

void NetworkRequest::Send(const std::string& appKey, std::vector<std::uint8_t> bytes, std::int64_t index,
                          const std::string& region, const std::string& language, const std::string& refText) {
    netPacketIndex = index;
    const std::string address = SpeechSettings::SpeechToTextAddress(region) + "?language=" + language;
    engine::Debug::Log("mic requset (" + refText + ") clip:(" + std::to_string(bytes.size()) + ")  : " + address);
    auto request = engine::WebRequest::Create(address, "POST");
    request->uploadHandler(std::make_shared<engine::UploadHandlerRaw>(std::move(bytes)));
    request->SetRequestHeader(APPKEY, appKey);
    request->SetRequestHeader("Accept", "application/json;text/xml");
    request->SetRequestHeader("Content-Type", "audio/wav; codecs=audio/pcm; samplerate=16000");
    if (!refText.empty()) {
        const std::string assessment = engine::JsonUtility::ToJson(PronAssessment{refText});
        request->SetRequestHeader("Pronunciation-Assessment", Converters::EncodeBase64(assessment).value_or(""));
    }
    webRequest_.Send(std::move(request));
}

void NetworkRequest::Poll() {
    if (response) return;
    if (auto answer = webRequest_.Poll())
        response = NetworkResponse{netPacketIndex, answer->body, answer->error, answer->responseCode};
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
    for (const NetworkResponse& response : TakeAnswers(_networkRequests)) NetworkResponseEvent.Invoke(response);
}

void Networking::Dispose() { _networkRequests.clear(); }

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
