#pragma once
#include "playroom/characters/ICharacterAnimationEvent.h"
#include "speech/tts/TTSConfig.h"

#include "foundation/ui/FlashCardAnimation3D.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
} // namespace engine

// The speech lab's own 3D mascot: greets shortly after the start, talks with
// a random talking variant, reacts to taps, cheers when the speaking game
// asks, and picks up and drops the props its clips name (the props it holds
// are kept by template name, as for every prop-carrying character).
class SpeechLabCharacter : public FlashCardCharacterScipte,
                           public engine::AnimationEventReceiver,
                           public ICharacterAnimationEvent {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    SpeechLabCharacter();

    // Set in the scene.
    engine::Ref<engine::Animator> animator;
    std::vector<Clip> welcomeClip;
    engine::Ref<engine::Button> interactButton;
    std::int32_t animationIdleCount = 6;

    bool isTap = false;

    // A greeting clip chosen at random.
    void PlayAudioWelcome();
    // Talks the clip for its length (real time), or says the Chinese greeting where that applies.
    void SpeakWithAudioClip(Clip audio);
    // Talks while the cached text-to-speech plays, the music lowered meanwhile.
    void SpeakWithTTSReuse(const std::string& message, TTSConfig::VoiceName voiceName, int pitch);
    // Speaks in Dovo's configured voice without animating.
    void SpeakReuse(const std::string& message, std::function<void()> callback);
    void AnimationResult();
    void PlayAnimationInterac() {}
    // Picks the next idle variant of the idle blend.
    void OnIdleEnd() override;
    void OnAnimationSpawnObject(const std::string& name) override;
    void OnAnimationSpawnObjectEnd(const std::string& name) override;
    // Plays one clip of the event's {"files": [...]} resource paths, at random.
    void OnRandomSFX(const std::string& json) override;

protected:
    void Start() override;

private:
    engine::IEnumerator WelcomeSoon();
    void OnTap();
    void Talk(bool value);
};
