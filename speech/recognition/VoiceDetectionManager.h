#pragma once
#include "speech/recognition/IVoiceDetectionManager.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// Voice in a window: any sample above the threshold (a positive peak), or a
// mean square above it. The samples are 16-bit values over 32768.
class VoiceDetectionManager final : public IVoiceDetectionManager {
public:
    static constexpr double VOICE_THRESHOLD = 0.2;
    static constexpr double AUDIO_DETECT_RATIO = 32768.0;

    void Init() override {}
    void Update() override {}
    void Dispose() override {}

    bool CheckVoice(std::span<const std::uint8_t> data) override;

private:
    bool ProcessData(std::span<const std::uint8_t> data) const;

    double _threshold = VOICE_THRESHOLD;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
