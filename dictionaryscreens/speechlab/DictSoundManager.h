#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"

#include <memory>

namespace DicSpeaking {

// Starts the speech lab's background music when the scene opens.
class DictSoundManager : public engine::MonoBehaviour {
public:
    static constexpr float kMusicVolume = 0.5f;

    float musicVolume = kMusicVolume;
    std::shared_ptr<engine::AudioClip> bgmSound; // set in the scene

    void PlayRandomMusic();
    void PlayRandomMusicResult();

protected:
    void Start() override { PlayRandomMusic(); }
};

} // namespace DicSpeaking
