#pragma once
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/media/AudioClip.h"
#include "engine/media/components/AudioSource.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace speech_testing {

// The clips a sound manager starts, by name, as a test notes them frame by frame: a clip
// counts once each time a player starts it.
class SoundStarts {
public:
    // Notes the clips that are playing now and were not at the last note.
    void Note(const SoundManager* sounds) {
        std::vector<std::pair<const void*, std::string>> now;
        if (sounds)
            for (const auto& player : sounds->soundList) {
                engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
                if (!source || !source->isPlaying() || !source->clip()) continue;
                std::pair<const void*, std::string> entry{source, source->clip()->name()};
                if (std::find(playing_.begin(), playing_.end(), entry) == playing_.end())
                    started_.push_back(entry.second);
                now.push_back(entry);
            }
        playing_ = std::move(now);
    }
    // The clips started since the last call, in order.
    std::vector<std::string> Take(const SoundManager* sounds) {
        Note(sounds);
        return std::exchange(started_, {});
    }

private:
    std::vector<std::string> started_;
    std::vector<std::pair<const void*, std::string>> playing_;
};

} // namespace speech_testing
