/*
 * Connects event names in animation clips to virtual methods. The constructor registers one
 * handler per event, and each handler passes its argument on to the method of the same name, so a
 * derived class only overrides the events it wants. For the two clip events the path is first
 * turned into a loaded clip.
 */
#pragma once
#include "playroom/characters/ICharacterAnimationEvent.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <cstdint>
#include <memory>
#include <string>

// A character model whose clips' animation events reach its ICharacterAnimationEvent methods
// by name; an event that names a sound carries its resource path.
class CharacterAnimationEventReceiver : public engine::AnimationEventReceiver, public ICharacterAnimationEvent {
protected:
    CharacterAnimationEventReceiver() {
        // An empty path skips the load and gives a null clip, so an override has to accept null.
        // The handlers copy this lambda because they outlive the constructor.
        const auto clip = [](const std::string& path) {
            return path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
        };
        RegisterAnimationEvent("AnimationEvent", [this, clip](const std::string& path) { AnimationEvent(clip(path)); });
        RegisterAnimationEvent("OnAnimationSFX", [this, clip](const std::string& path) { OnAnimationSFX(clip(path)); });
        // The virtual call is made when the event arrives, not during construction, so it reaches
        // the derived class's override.
        RegisterAnimationEvent("OnIdleStart", [this] { OnIdleStart(); });
        RegisterAnimationEvent("OnIdleEnd", [this] { OnIdleEnd(); });
        RegisterAnimationEvent("OnAnimationSpawnObject",
                               [this](const std::string& name) { OnAnimationSpawnObject(name); });
        RegisterAnimationEvent("OnAnimationSpawnObjectEnd",
                               [this](const std::string& name) { OnAnimationSpawnObjectEnd(name); });
        RegisterAnimationEvent("OnResetCenter", [this] { OnResetCenter(); });
        RegisterAnimationEvent("OnTtsSpeakOut", [this](const std::string& json) { OnTtsSpeakOut(json); });
        RegisterAnimationEvent("OnLocalizeMixSound", [this](const std::string& json) { OnLocalizeMixSound(json); });
        RegisterAnimationEvent("OnResetTransform", [this] { OnResetTransform(); });
        RegisterAnimationEvent("OnInteractionLoopEnd", [this](std::int32_t count) { OnInteractionLoopEnd(count); });
        RegisterAnimationEvent("OnRandomSFX", [this](const std::string& json) { OnRandomSFX(json); });
    }
};
