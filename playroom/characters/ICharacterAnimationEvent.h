#pragma once
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

// Receiver of the animation events of a 3D character: the character's clips
// call these by name at chosen frames. An event a receiver does not answer does nothing.
class ICharacterAnimationEvent {
public:
    virtual ~ICharacterAnimationEvent() = default;

    virtual void AnimationEvent(std::shared_ptr<engine::AudioClip> /*clip*/) {}
    virtual void OnAnimationSFX(std::shared_ptr<engine::AudioClip> /*clip*/) {}
    virtual void OnIdleStart() {}
    virtual void OnIdleEnd() {}
    virtual void OnAnimationSpawnObject(const std::string& /*objectTemplate*/) {}
    virtual void OnAnimationSpawnObjectEnd(const std::string& /*objectTemplate*/) {}
    virtual void OnResetCenter() {}
    virtual void OnTtsSpeakOut(const std::string& /*json*/) {}
    virtual void OnLocalizeMixSound(const std::string& /*json*/) {}
    virtual void OnResetTransform() {}
    virtual void OnInteractionLoopEnd(std::int32_t /*count*/) {}
    virtual void OnRandomSFX(const std::string& /*json*/) {}
};
