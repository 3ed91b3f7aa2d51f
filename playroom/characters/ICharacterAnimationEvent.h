#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

// Receiver of the animation events of a 3D character: the character's clips
// call these by name at chosen frames.
class ICharacterAnimationEvent {
public:
    virtual ~ICharacterAnimationEvent() = default;

    virtual void AnimationEvent(std::shared_ptr<engine::AudioClip> clip) = 0;
    virtual void OnAnimationSFX(std::shared_ptr<engine::AudioClip> clip) = 0;
    virtual void OnIdleStart() = 0;
    virtual void OnIdleEnd() = 0;
    virtual void OnAnimationSpawnObject(const std::string& objectTemplate) = 0;
    virtual void OnAnimationSpawnObjectEnd(const std::string& objectTemplate) = 0;
    virtual void OnResetCenter() = 0;
    virtual void OnTtsSpeakOut(const std::string& json) = 0;
    virtual void OnLocalizeMixSound(const std::string& json) = 0;
    virtual void OnResetTransform() = 0;
    virtual void OnInteractionLoopEnd(std::int32_t count) = 0;
    virtual void OnRandomSFX(const std::string& json) = 0;
};
