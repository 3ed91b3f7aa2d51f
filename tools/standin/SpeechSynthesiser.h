#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// Text-to-speech for the stand-in of the cloud speech service, on libespeak-ng: a text spoken
// in a locale ("en-US", "zh-CN"), in one of espeak-ng's female variants chosen from the
// service's voice name, raised or lowered by the pitch offset, as 24 kHz 16-bit mono samples.
// Safe from any thread (espeak-ng serves one text at a time).
class SpeechSynthesiser {
public:
    static constexpr std::int32_t kSampleRate = 24000;

    // Nothing for a locale espeak-ng has no voice for, or when it says nothing.
    std::optional<std::vector<std::int16_t>> Speak(const std::string& text, const std::string& locale,
                                                   const std::string& voiceName, int pitchOffset);

    // The samples as a RIFF WAV file, 16-bit mono PCM at kSampleRate.
    static std::string Wav(const std::vector<std::int16_t>& samples);

private:
    std::mutex mutex_;
    int rate_ = 0;
};

} // namespace standin
