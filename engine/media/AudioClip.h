#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// How far the sample data of a clip has come.
enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A clip of sampled audio held in memory: frames of `channels` interleaved float samples at
// `frequency` Hz. Values outside [-1, 1] are kept as they are; clamping is the output's job.
class AudioClip {
public:
    // A silent clip of lengthSamples frames. The data always lives in memory, so `stream`
    // changes nothing. Null (with a logged error) when a size is not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency, bool stream);

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    // Frames per channel.
    int32_t samples() const { return samples_; }
    int32_t channels() const { return channels_; }
    int32_t frequency() const { return frequency_; }
    // Seconds: samples / frequency.
    float length() const;
    AudioDataLoadState loadState() const { return loadState_; }
    void loadState(AudioDataLoadState value) { loadState_ = value; }

    // Copies data.size() interleaved samples starting at frame offsetSamples into data,
    // wrapping to the clip's start at its end. False (with a logged error) when the offset
    // lies outside the clip.
    bool GetData(std::span<float> data, int32_t offsetSamples) const;
    // Writes interleaved samples from frame offsetSamples on, wrapping the same way.
    bool SetData(std::span<const float> data, int32_t offsetSamples);
    // Every interleaved sample, read in place (the mixer reads clips without copying them).
    std::span<const float> data() const { return data_; }

private:
    AudioClip(std::string name, int32_t samples, int32_t channels, int32_t frequency);
    bool CheckOffset(int32_t offsetSamples, const char* operation) const;

    std::string name_;
    int32_t samples_;
    int32_t channels_;
    int32_t frequency_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
    std::vector<float> data_;
};

} // namespace engine
