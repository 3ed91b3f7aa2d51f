#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// Text-to-speech for the stand-in of the cloud speech service, on libespeak-ng: a text spoken
// in a locale ("en-US", "en-GB", "zh-CN"), in one of espeak-ng's variants at a speaking rate and pitch,
// as 24 kHz 16-bit mono samples. Safe from any thread (espeak-ng serves one text at a time).
class SpeechSynthesiser {
public:
    static constexpr std::int32_t kSampleRate = 24000;

    // An espeak-ng voice variant ("f3", "m1", "klatt2"; empty: the plain voice), its speaking
    // rate in words a minute and its pitch (0 to 100, 50 the voice's own).
    struct Voice {
        std::string variant;
        int rate = 175;
        int pitch = 50;
    };

    // The voice of a service voice name: one of five female variants, picked by a hash of the
    // name that is the same on every machine and build, raised or lowered by the pitch offset.
    static Voice VoiceFor(const std::string& voiceName, int pitchOffset);

    // Nothing for a locale espeak-ng has no voice for, or when it says nothing.
    std::optional<std::vector<std::int16_t>> Speak(const std::string& text, const std::string& locale,
                                                   const Voice& voice);

    // The samples as a RIFF WAV file, 16-bit mono PCM at kSampleRate.
    static std::string Wav(const std::vector<std::int16_t>& samples);

    // From one sample rate to another, by linear interpolation.
    static std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, int from, int to);

private:
    std::mutex mutex_;
    int rate_ = 0;
};

} // namespace standin
