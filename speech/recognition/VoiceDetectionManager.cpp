/*
 * Judges a window of little-endian 16-bit samples by loudness: the first sample over the threshold
 * settles it, otherwise the mean square of the whole window does.
 */
#include "speech/recognition/VoiceDetectionManager.h"

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

bool VoiceDetectionManager::CheckVoice(std::span<const std::uint8_t> data) {
    _threshold = VOICE_THRESHOLD;
    return ProcessData(data);
}

bool VoiceDetectionManager::ProcessData(std::span<const std::uint8_t> data) const {
    // An odd last byte is dropped: 5 bytes give 2 samples.
    const std::size_t count = data.size() / 2;
    if (count == 0) return false;
    double sumOfSquares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto sample = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
        const double value = sample / AUDIO_DETECT_RATIO;
        // Only a positive peak counts here; a loud negative-only signal passes by its mean square.
        if (value > _threshold) return true;
        // Squaring lets negative samples count too: a steady -0.5 gives 0.25, above 0.2.
        sumOfSquares += value * value;
    }
    return sumOfSquares / static_cast<double>(count) > _threshold;
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
