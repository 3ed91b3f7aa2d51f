#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <vector>

// Starts one of its clips, picked at random, as the scene's music before its
// first frame; then, when isDestroy, removes its own object (the music goes on).
class SetSoundMusic : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
    float musicVolume = 1.0f;
    bool isLoop = true;
    bool isDestroy = true;

protected:
    void Start() override;
};
