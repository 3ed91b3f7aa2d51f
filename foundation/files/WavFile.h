#pragma once
#include <cstdint>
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

} // namespace Quor::Services
