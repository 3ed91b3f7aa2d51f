#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"

#include <memory>

// Plays its clip as a sound effect; the scene binds it to an event.
class PhonicCorrectSound : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::AudioClip> sfx_correct;

    void PlaySoundCorrect();
};
