#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the microphone's samples come from. Read fills `out` with the next out.size() mono
// samples at `frequency` Hz; a source that has run dry fills with silence. A recording
// begins and ends around its reads, so that a source on a device holds it only meanwhile.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // A recording at `frequency` Hz begins; false (with `error` set) when the source cannot hear.
    virtual bool Begin(int32_t /*frequency*/, std::string& /*error*/) { return true; }
    virtual void End() {}
    virtual void Read(std::span<float> out, int32_t frequency) = 0;
};

// Nothing but silence: the microphone of a quiet room, and the default.
class SilentCapture final : public CaptureSource {
public:
    void Read(std::span<float> out, int32_t frequency) override;
};

// Samples handed in by the caller, taken to be at the recording's rate and consumed in order.
class PushedCapture final : public CaptureSource {
public:
    void PushSamples(std::span<const float> samples);
    std::size_t pending() const { return pending_.size(); }
    void Read(std::span<float> out, int32_t frequency) override;

private:
    std::deque<float> pending_;
};

// A clip played into the microphone once from its start: its channels are averaged to mono
// and it is resampled linearly to the recording's rate, so a 44.1 kHz file feeds a 16 kHz
// recording at its true speed. Silence follows its end.
class ClipCapture final : public CaptureSource {
public:
    explicit ClipCapture(const AudioClip& clip);
    // Decodes a file (see AudioDecoder::DecodeFile); null when it cannot be decoded.
    static std::shared_ptr<ClipCapture> FromFile(std::string_view pathOrFileUrl);

    void Read(std::span<float> out, int32_t frequency) override;

private:
    std::vector<float> mono_;
    int32_t sourceFrequency_;
    double position_ = 0.0; // in source frames
};

} // namespace engine
