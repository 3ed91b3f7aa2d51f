#pragma once
#include "speech/recognition/IService.h"
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The client of the cloud speech service. Answers come as events with the
// number of the request they answer.
class ISpeechVerificationManager : public IService {
public:
    engine::Event<VerificationResponse, std::int64_t> VerificationSuccessEvent;
    engine::Event<std::string, std::int64_t> NetworkRequestFailedEvent;
    engine::Event<std::string, std::int64_t> RecognitionSuccessEvent;

    // Assesses the WAV against the first reference text only.
    virtual void Verification(std::vector<std::uint8_t> bytes, const std::vector<std::string>& refTexts,
                              const std::string& server, const std::string& language) = 0;
    // Recognises the WAV.
    virtual void Recognition(std::vector<std::uint8_t> bytes, const std::string& server,
                             const std::string& language) = 0;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
