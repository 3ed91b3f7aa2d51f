#pragma once
#include "playroom/characters/ICharacterAnimationEvent.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
} // namespace engine

// On a mini-chat mascot model: answers the events its animation clips fire
// (a mixed sound of speech and clips, a random sound effect, stopping the
// sounds) and picks one of its idle variants at random.
class MiniChat3DAnimation : public engine::MonoBehaviour,
                            public engine::AnimationEventReceiver,
                            public ICharacterAnimationEvent {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    MiniChat3DAnimation();

    // The animator's "Blend" to 0, 0.5 or 1 at random.
    void RandomAnimation();
    // Stops every sound and the mascot's own audio, except while the player
    // shows its star panel, has finished or handles an item pick.
    void StopSound();
    // Speaks through the cached text-to-speech in this character's voice.
    void SpeakReuse(const std::string& message, std::function<void()> callback);
    // An empty clip stops the model's own source.
    void PlaySound(Clip clip, float volume, bool loop);

    void OnLocalizeMixSound(const std::string& json) override;
    void OnRandomSFX(const std::string& json) override;

    CharacterType charType = CharacterType::Pira; // set on the model
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> anim;
    // Built-in clips by resource name, each loaded once.
    engine::OrderedMap<std::string, Clip> loadedAnimationObjects;

protected:
    void Awake() override;

private:
    Clip LoadClip(const std::string& name);
};
