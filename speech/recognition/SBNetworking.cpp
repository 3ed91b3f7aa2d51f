/*
 * Sends requests to the second vendor and reports their answers as events. Networking::SendRequest
 * numbers a request, starts it and queues it; Update collects the finished ones through
 * TakeAnswers and raises NetworkResponseEvent for each. The command type travels with the request
 * into its response, so a listener can tell which kind of call was answered.
 */
#include "speech/recognition/SBNetworking.h"

#include "speech/recognition/SpeechSettings.h"

#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

void NetworkRequest::Send(const std::string& appkey, const engine::WWWForm& form, CommandType type,
                          std::int64_t index) {
    netPacketIndex = index;
    commandType = type;
    const std::string root = SpeechSettings::SecondVendorBase();
    std::shared_ptr<engine::WebRequest> webRequest;
    switch (type) {
    case CommandType::SpeechToText: webRequest = engine::WebRequest::Post(root + SpeechToTextPath, form); break;
    case CommandType::Verification: webRequest = engine::WebRequest::Post(root + VerificationPath, form); break;
    // The form is not used here; the app key header set below is what this request carries.
    case CommandType::Authenication: webRequest = engine::WebRequest::Get(root + AuthenticationPath); break;
    }
    webRequest->SetRequestHeader(APPKEY, appkey);
    request.Send(std::move(webRequest));
}

void NetworkRequest::Poll() {
    // An answer is taken once; later polls leave it unchanged.
    if (response) return;
    if (auto answer = request.Poll())
        response = NetworkResponse{netPacketIndex, commandType, answer->body, answer->error};
}

std::int64_t Networking::SendRequest(const std::string& appkey, const engine::WWWForm& form, CommandType commandType) {
    // Post-increment: the first request gets 0, and the same number is returned and later reported
    // with its answer.
    const std::int64_t index = _packetIndex++;
    auto request = std::make_unique<NetworkRequest>();
    request->Send(appkey, form, commandType, index);
    _networkRequests.push_back(std::move(request));
    return index;
}

void Networking::Update() {
    for (const NetworkResponse& response : AZSpeechRecognition::TakeAnswers(_networkRequests))
        NetworkResponseEvent.Invoke(response);
}

void Networking::Dispose() { _networkRequests.clear(); }

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
