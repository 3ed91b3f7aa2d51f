/*
 * Supplies mono samples to a recording from silence, from a queue or from a decoded clip. Each
 * Read fills the whole span, padding with zeros once its data is used up, so callers get no short
 * count.
 */
#include "engine/media/CaptureSource.h"

#include "engine/media/AudioDecoder.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SilentCapture::Read(std::span<float> out, int32_t) { std::fill(out.begin(), out.end(), 0.0f); }

void PushedCapture::PushSamples(std::span<const float> samples) {
    pending_.insert(pending_.end(), samples.begin(), samples.end());
}

// Takes what is queued, up to the span's size, and removes it. With 300 samples pending and 480
// asked for, 300 are copied and 180 are silence.
void PushedCapture::Read(std::span<float> out, int32_t) {
    std::size_t n = std::min(out.size(), pending_.size());
    std::copy_n(pending_.begin(), n, out.begin());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
}

ClipCapture::ClipCapture(const AudioClip& clip)
    : mono_(static_cast<std::size_t>(clip.samples()), 0.0f), sourceFrequency_(clip.frequency()) {
    // Sized to the whole clip, so GetData reads it once from frame 0 without wrapping.
    std::vector<float> interleaved(mono_.size() * clip.channels());
    clip.GetData(interleaved, 0);
    for (std::size_t frame = 0; frame < mono_.size(); ++frame) {
        float sum = 0.0f;
        for (int32_t c = 0; c < clip.channels(); ++c) sum += interleaved[frame * clip.channels() + c];
        // Averaging rather than summing keeps the level: 0.5 and -0.25 give 0.125.
        mono_[frame] = sum / clip.channels();
    }
}

std::shared_ptr<ClipCapture> ClipCapture::FromFile(std::string_view pathOrFileUrl) {
    auto clip = AudioDecoder::DecodeFile(pathOrFileUrl);
    return clip ? std::make_shared<ClipCapture>(*clip) : nullptr;
}

void ClipCapture::Read(std::span<float> out, int32_t frequency) {
    // Source frames per output sample: 44100 Hz into 16000 Hz advances by 2.75625. position_
    // carries the fraction over to the next Read, so successive blocks join up.
    const double step = static_cast<double>(sourceFrequency_) / frequency;
    const auto sampleAt = [this](std::size_t i) { return i < mono_.size() ? mono_[i] : 0.0f; };
    for (float& value : out) {
        auto i = static_cast<std::size_t>(position_);
        auto fraction = static_cast<float>(position_ - static_cast<double>(i));
        value = i < mono_.size() ? sampleAt(i) + (sampleAt(i + 1) - sampleAt(i)) * fraction : 0.0f;
        // Stops at the clip's length, where the index test above yields silence from then on.
        position_ = std::min(position_ + step, static_cast<double>(mono_.size()));
    }
}

} // namespace engine
