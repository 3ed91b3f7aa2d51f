/*
 * Holds a clip's samples in one vector sized once at construction, which no method here resizes.
 * Create checks the sizes before the private constructor runs, and GetData and SetData share
 * CheckOffset and the same walk through the vector.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Debug.h"

namespace engine {

AudioClip::AudioClip(std::string name, int32_t samples, int32_t channels, int32_t frequency)
    : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency),
      data_(static_cast<std::size_t>(samples) * static_cast<std::size_t>(channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency, bool /*stream*/) {
    // Checked before construction because a negative count cast to size_t would ask for a huge
    // vector, and a zero frequency would be a divisor in length().
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Debug::LogError("AudioClip.Create: length, channels and frequency must be positive (clip '" + name +
                        "': " + std::to_string(lengthSamples) + ", " + std::to_string(channels) + ", " +
                        std::to_string(frequency) + ")");
        return nullptr;
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }

bool AudioClip::CheckOffset(int32_t offsetSamples, const char* operation) const {
    // An offset equal to samples_ is refused too, so the index computed from an accepted offset
    // lies inside data_.
    if (offsetSamples >= 0 && offsetSamples < samples_) return true;
    Debug::LogError(std::string("AudioClip.") + operation + ": offset " + std::to_string(offsetSamples) +
                    " lies outside clip '" + name_ + "' of " + std::to_string(samples_) + " samples");
    return false;
}

bool AudioClip::GetData(std::span<float> data, int32_t offsetSamples) const {
    if (!CheckOffset(offsetSamples, "GetData")) return false;
    // Frames become a float index: in a 4-frame stereo clip, offset 3 starts at index 6, then
    // reads 6, 7, 0, 1.
    std::size_t at = static_cast<std::size_t>(offsetSamples) * channels_;
    for (float& value : data) {
        value = data_[at];
        if (++at == data_.size()) at = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int32_t offsetSamples) {
    if (!CheckOffset(offsetSamples, "SetData")) return false;
    std::size_t at = static_cast<std::size_t>(offsetSamples) * channels_;
    for (float value : data) {
        data_[at] = value;
        // Data longer than the clip goes round again, so later values overwrite earlier ones.
        if (++at == data_.size()) at = 0;
    }
    return true;
}

} // namespace engine
