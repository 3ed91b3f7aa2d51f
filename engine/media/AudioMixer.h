#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Renders what the engine's audio sources play into interleaved stereo 16-bit samples at
// its sample rate. Each block starts where the data says each source stands: the playing
// sources' own clips from their playback positions (looping, pitch as a rate change) and
// their one-shots, each resampled linearly from its clip's rate, scaled by the source's
// volume (mute silences it) and the listener's volume, summed and clipped to 16 bits.
// Nothing is heard without an enabled listener or while the listener is paused. A voice
// that went on as the last block left it continues from there, so blocks join without a
// seam; one that jumped (a new start, a seek) is taken up where its source now is. It reads
// the sources and never changes them.
class AudioMixer {
public:
    explicit AudioMixer(int32_t sampleRate);

    int32_t sampleRate() const { return sampleRate_; }

    // Fills `stereo` (left and right in turn) with the next stereo.size() / 2 frames.
    void Render(std::span<int16_t> stereo);

private:
    // One clip of one source as it sounds in a block.
    struct Voice {
        const AudioClip* clip = nullptr;
        double frame = 0.0; // clip frames into the clip
        double step = 0.0;  // clip frames per output frame; negative runs backwards
        bool loop = false;
        float gain = 0.0f;
        int32_t source = 0; // the source's instance id
        uint64_t id = 0;    // 0: its own clip, else the one-shot's id
    };
    // Where a voice's last block ended.
    struct Cursor {
        int32_t source;
        uint64_t id;
        double frame;
    };

    void Add(Voice voice, std::vector<Cursor>& reached);

    int32_t sampleRate_;
    std::vector<float> mix_;
    std::vector<Cursor> cursors_;
};

} // namespace engine
