#pragma once
#include "speech/recognition/IService.h"

#include <cstdint>
#include <span>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// Tells whether a window of 16-bit little-endian samples holds voice.
class IVoiceDetectionManager : public IService {
public:
    virtual bool CheckVoice(std::span<const std::uint8_t> data) = 0;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
