#include "engine/media/AudioMixer.h"

#include "engine/media/components/AudioListener.h"
#include "engine/media/components/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A voice this close to where its last block ended (in seconds of its clip) is taken to have
// gone on playing; further off, it jumped. The engine's clock and the blocks' whole frames
// differ by less than a frame of output, far inside it.
constexpr double kResyncSeconds = 0.01;

double Wrap(double frame, double length) {
    frame = std::fmod(frame, length);
    return frame < 0.0 ? frame + length : frame;
}

} // namespace

AudioMixer::AudioMixer(int32_t sampleRate) : sampleRate_(sampleRate) {}

void AudioMixer::Render(std::span<int16_t> stereo) {
    mix_.assign(stereo.size(), 0.0f);
    std::vector<Cursor> reached;
    if (!AudioListener::pause() && !AudioListener::activeListeners().empty()) {
        const float master = AudioListener::volume();
        for (const AudioSource* source : AudioSource::enabledSources()) {
            if (source->paused() || source->mute()) continue;
            const float gain = source->volume() * master;
            const AudioClip* clip = source->clip().get();
            if (source->clipPlaying() && clip && clip->loadState() == AudioDataLoadState::Loaded)
                Add({clip, source->playbackPosition() * clip->frequency(),
                     static_cast<double>(source->pitch()) * clip->frequency() / sampleRate_, source->loop(), gain,
                     source->GetInstanceID(), 0},
                    reached);
            for (const AudioSource::OneShot& shot : source->oneShots())
                if (shot.clip->loadState() == AudioDataLoadState::Loaded)
                    Add({shot.clip.get(), shot.position() * shot.clip->frequency(),
                         shot.speed * shot.clip->frequency() / sampleRate_, false, gain * shot.volumeScale,
                         source->GetInstanceID(), shot.id},
                        reached);
        }
    }
    cursors_ = std::move(reached);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = static_cast<int16_t>(std::clamp(std::lround(mix_[i] * 32767.0f), -32768L, 32767L));
}

void AudioMixer::Add(Voice voice, std::vector<Cursor>& reached) {
    const AudioClip& clip = *voice.clip;
    const auto length = static_cast<double>(clip.samples());
    const auto last = cursors_.end();
    const auto cursor = std::find_if(cursors_.begin(), last,
                                     [&](const Cursor& c) { return c.source == voice.source && c.id == voice.id; });
    if (cursor != last) {
        double apart = std::abs(cursor->frame - voice.frame);
        if (voice.loop) apart = std::min(apart, length - apart);
        if (apart <= kResyncSeconds * clip.frequency()) voice.frame = cursor->frame;
    }

    const std::span<const float> data = clip.data();
    const int32_t channels = clip.channels();
    const auto frames = static_cast<int64_t>(clip.samples());
    // The sample of channel `c` at frame i; past the end, the start again when looping, else
    // the last one (a clip ends after its last sample's time, at its level).
    const auto sample = [&](int64_t i, int32_t c) {
        if (i >= frames) i = voice.loop ? i - frames : frames - 1;
        return data[static_cast<std::size_t>(i * channels + c)];
    };
    const int32_t right = channels > 1 ? 1 : 0;
    // A clip that does not loop ends where less than half an output frame of it is left, so
    // that the rounding of the engine's clock never adds a frame after its end.
    const double half = std::abs(voice.step) / 2.0;
    double frame = voice.frame;
    for (std::size_t out = 0; out + 1 < mix_.size(); out += 2, frame += voice.step) {
        if (voice.loop) frame = Wrap(frame, length);
        else if (voice.step >= 0.0 ? frame >= length - half : frame < half) break;
        const auto i = static_cast<int64_t>(frame);
        const auto fraction = static_cast<float>(frame - static_cast<double>(i));
        const float left = sample(i, 0) + (sample(i + 1, 0) - sample(i, 0)) * fraction;
        const float rightValue = sample(i, right) + (sample(i + 1, right) - sample(i, right)) * fraction;
        mix_[out] += left * voice.gain;
        mix_[out + 1] += rightValue * voice.gain;
    }
    reached.push_back({voice.source, voice.id, voice.loop ? Wrap(frame, length) : frame});
}

} // namespace engine
