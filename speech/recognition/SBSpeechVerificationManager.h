#pragma once
#include "speech/recognition/IService.h"
#include "speech/recognition/SBNetworking.h"
#include "speech/recognition/SBVerificationResponse.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

// The second vendor's verification client. Answers come as events with the
// number of the request they answer.
class ISpeechVerificationManager : public AZSpeechRecognition::IService {
public:
    engine::Event<VerificationResponse, std::int64_t> VerificationSuccessEvent;
    engine::Event<std::string, std::int64_t> NetworkRequestFailedEvent;

    virtual void Authentication(const std::string& appKey) = 0;
    // Verifies the WAV against every reference text, in order.
    virtual void Verification(const std::string& appKey, const std::string& userToken, std::vector<std::uint8_t> bytes,
                              const std::vector<std::string>& refTexts) = 0;
    virtual void SpeechRecognition(const std::string& appKey, const std::string& userToken,
                                   std::vector<std::uint8_t> bytes) = 0;
};

// An empty answer is dropped; an answer to a verification holding "results"
// is a success, any other a failure with the transport's error text.
class SBSpeechVerificationManager final : public ISpeechVerificationManager {
public:
    void Init() override;
    void Update() override;
    void Dispose() override;

    void Authentication(const std::string& appKey) override;
    void Verification(const std::string& appKey, const std::string& userToken, std::vector<std::uint8_t> bytes,
                      const std::vector<std::string>& refTexts) override;
    // The vendor's recognition is not used: nothing is sent.
    void SpeechRecognition(const std::string&, const std::string&, std::vector<std::uint8_t>) override {}

private:
    void NetworkResponseEventHandler(const NetworkResponse& response);

    std::unique_ptr<Networking> _networking;
    engine::ListenerId listener_ = 0;
};

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
