/*
 * Makes small picture and sound files in memory by running engine objects through the encoders,
 * then copies the bytes into strings that can serve as reply bodies.
 */
#include "tests/support/LoopbackMedia.h"

#include "foundation/files/WavFile.h"

#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <vector>

namespace testing_support {

std::string PngBytes(int width, int height) {
    engine::Texture2D texture(width, height);
    const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

std::string WavBytes(float seconds, int rate) {
    // Truncates toward zero: 0.5 s at 8000 gives 4000 samples, while 0.0001 s gives none.
    const auto samples = static_cast<std::int32_t>(seconds * static_cast<float>(rate));
    auto clip = engine::AudioClip::Create("word", samples, 1, rate, false);
    const std::vector<std::uint8_t> bytes = Quor::Services::EncodeWav(*clip);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace testing_support
