/*
 * Sends verification requests to the second vendor as forms and turns the responses into events.
 * Init creates the networking object and subscribes to it, so it has to run before Authentication
 * or Verification, which use that object without a check. Update drives the networking, and its
 * responses land in NetworkResponseEventHandler, which raises success or failure with the packet
 * index of the response.
 */
#include "speech/recognition/SBSpeechVerificationManager.h"

#include "backend/net/LogRedaction.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WWWForm.h"

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

void SBSpeechVerificationManager::Init() {
    _networking = std::make_unique<Networking>();
    listener_ = _networking->NetworkResponseEvent.Add(
        [this](const NetworkResponse& response) { NetworkResponseEventHandler(response); });
}

void SBSpeechVerificationManager::Update() {
    if (_networking) _networking->Update();
}

void SBSpeechVerificationManager::Dispose() {
    // Without Init there is nothing to release.
    if (!_networking) return;
    _networking->NetworkResponseEvent.Remove(listener_);
    _networking->Dispose();
}

void SBSpeechVerificationManager::Authentication(const std::string& appKey) {
    _networking->SendRequest(appKey, engine::WWWForm(), CommandType::Authenication);
}

void SBSpeechVerificationManager::Verification(const std::string& appKey, const std::string& userToken,
                                               std::vector<std::uint8_t> bytes,
                                               const std::vector<std::string>& refTexts) {
    engine::WWWForm form;
    form.AddField("user_token", userToken);
    // The field name repeats: two texts make two category fields in list order, and an empty list
    // adds none.
    for (const std::string& text : refTexts) form.AddField("category", text);
    form.AddBinaryData("file", std::move(bytes), "file.dat", "application/octet-stream");
    _networking->SendRequest(appKey, form, CommandType::Verification);
}

void SBSpeechVerificationManager::NetworkResponseEventHandler(const NetworkResponse& response) {
    if (response.response.empty()) return;
    engine::Debug::Log("response:" + LogRedaction::LoggableBody("", response.response));
    // An answer to Authentication ends here: it raises neither event.
    if (response.commandType != CommandType::Verification) return;
    // A body without the word skips the parse and goes to the failure event below. One that has it
    // but does not parse ends there too, carrying the response's own error text and not the
    // parser's.
    if (response.response.find("results") != std::string::npos) {
        auto answer = engine::JsonUtility::FromJson<VerificationResponse>(response.response);
        if (answer) {
            VerificationSuccessEvent.Invoke(std::move(*answer), response.netPacketIndex);
            return;
        }
        // An answer that names results but does not read is no result.
        engine::Debug::LogWarning("[Speech] request " + std::to_string(response.netPacketIndex) +
                                  " answered what does not read: " + answer.error());
    }
    NetworkRequestFailedEvent.Invoke(response.error, response.netPacketIndex);
}

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
