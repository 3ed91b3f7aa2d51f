#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Before its first frame asks the background-music service for one of its
// music names, picked at random, and plays the clip as music when it arrives;
// then, when isDestroy, removes its own object.
class SetSoundMusicBundle : public engine::MonoBehaviour {
public:
    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
    // The background-music service (it lives above this library and fills
    // this in); unset, no clip ever arrives.
    static inline std::function<void(const std::string&, ClipCallback)> getSound;

    std::vector<std::string> music;
    float musicVolume = 1.0f;
    bool isLoop = true;
    bool isDestroy = true;

protected:
    void Start() override;
};
