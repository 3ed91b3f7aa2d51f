#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Quor::Services {

// A RIFF/WAVE file of the clip: a 16-byte "fmt " chunk (PCM, the clip's
// channels and frequency, 16 bits per sample) and a "data" chunk of signed
// 16-bit samples, each the float sample times 32767 truncated toward zero.
// Samples beyond [-1, 1] are clamped first, so loud input saturates instead
// of wrapping around to the opposite sign.
std::vector<std::uint8_t> EncodeWav(const engine::AudioClip& clip);

// The same file around 16-bit samples already encoded (little-endian,
// interleaved): the 44-byte header, then the samples as they are.
std::vector<std::uint8_t> WavFromPcm16(std::uint32_t channels, std::uint32_t frequency,
                                       std::span<const std::uint8_t> pcm);

} // namespace Quor::Services
