/*
 * Turns a clip's float samples into 16-bit little-endian PCM bytes, back into floats, or into a
 * whole WAV file. The byte path and the WAV path both read the clip through Samples and end in
 * FloatToByte, so they share its truncation and wrap-around. AudioConvert::Convert joins them: an
 * optional gain pass that rewrites the clip, then the WAV.
 */
#include "speech/recognition/AudioConvert.h"

#include "foundation/files/WavFile.h"

#include <cmath>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {
namespace {

std::vector<float> Samples(const engine::AudioClip& clip) {
    // samples() counts per channel, hence the product; an empty clip skips GetData and gives an
    // empty vector.
    std::vector<float> samples(static_cast<std::size_t>(clip.samples()) * static_cast<std::size_t>(clip.channels()));
    if (!samples.empty()) clip.GetData(samples, 0);
    return samples;
}

// The low 16 bits of the value truncated toward zero; a value past any
// integer range (or not a number) gives 0 rather than undefined behaviour.
std::uint16_t Low16Bits(float scaled) {
    const float truncated = std::trunc(scaled);
    if (!(std::fabs(truncated) < 9.0e18f)) return 0;
    // The signed step keeps the two's complement bits: -0.5 scales to -16383.5, truncates to
    // -16383 and gives 0xC001. A louder 2.0 scales to 65534, gives 0xFFFE and reads back as -2, so
    // gain past full scale wraps.
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(truncated) & 0xFFFF);
}

} // namespace

std::vector<std::uint8_t> AudioClip2ByteConverter::FloatToByte(std::span<const float> samples) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (float sample : samples) {
        const std::uint16_t value = Low16Bits(sample * 32767.0f);
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return bytes;
}

std::vector<float> AudioClip2ByteConverter::ByteToFloat(std::span<const std::uint8_t> bytes) {
    // An odd last byte is ignored, which keeps 2 * i + 1 in range.
    std::vector<float> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)) / 32767.0f;
    return samples;
}

std::vector<std::uint8_t> AudioClip2ByteConverter::AudioClipToByte(const engine::AudioClip& clip, bool increaseVolume,
                                                                   float volumeMultiplier) {
    std::vector<float> samples = Samples(clip);
    if (increaseVolume) AudioTools::IncreaseVolume(samples, volumeMultiplier);
    return FloatToByte(samples);
}

std::span<float> AudioTools::IncreaseVolume(std::span<float> samples, float volumeMultiplier) {
    for (float& sample : samples) sample *= volumeMultiplier;
    return samples;
}

std::vector<std::uint8_t> AudioClip2PCMConverter::AudioClip2PCM(const engine::AudioClip& clip) {
    return Quor::Services::WavFromPcm16(static_cast<std::uint32_t>(clip.channels()),
                                        static_cast<std::uint32_t>(clip.frequency()),
                                        AudioClip2ByteConverter::FloatToByte(Samples(clip)));
}

std::vector<std::uint8_t> AudioConvert::Convert(engine::AudioClip& clip, bool increaseVolume, float volume) {
    if (increaseVolume) {
        // The trip through bytes leaves the clip with 16-bit steps. The clip keeps the result, so
        // a second call with increaseVolume multiplies it again.
        const std::vector<float> louder =
            AudioClip2ByteConverter::ByteToFloat(AudioClip2ByteConverter::AudioClipToByte(clip, true, volume));
        clip.SetData(louder, 0);
    }
    return AudioClip2PCMConverter::AudioClip2PCM(clip);
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
