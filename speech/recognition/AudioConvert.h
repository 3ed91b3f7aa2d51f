#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <span>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// Float samples to signed 16-bit little-endian bytes and back.
struct AudioClip2ByteConverter {
    // Each sample times 32767, truncated toward zero and cut to 16 bits, not
    // clamped: 1.0 gives 32767.
    static std::vector<std::uint8_t> FloatToByte(std::span<const float> samples);
    // Each 16-bit value over 32767.
    static std::vector<float> ByteToFloat(std::span<const std::uint8_t> bytes);
    // The clip's samples (made louder first when asked) as bytes.
    static std::vector<std::uint8_t> AudioClipToByte(const engine::AudioClip& clip, bool increaseVolume,
                                                     float volumeMultiplier);
};

struct AudioTools {
    // Multiplies every sample in place and hands the same samples back.
    static std::span<float> IncreaseVolume(std::span<float> samples, float volumeMultiplier);
};

struct AudioClip2PCMConverter {
    static constexpr int HEADER_SIZE = 44;

    // The clip as a 16-bit PCM WAV file: the header, then FloatToByte of its samples.
    static std::vector<std::uint8_t> AudioClip2PCM(const engine::AudioClip& clip);
};

struct AudioConvert {
    // The WAV bytes of the clip. With increaseVolume the clip's own samples
    // are first replaced by louder ones, quantised to 16 bits.
    static std::vector<std::uint8_t> Convert(engine::AudioClip& clip, bool increaseVolume, float volume);
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
