#pragma once
#include "learning/AnimationController.h"
#include "seams/learning/CharacterAnimationTypes.h"

#include "speech/tts/TTSConfig.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Puts a greeting mascot on a screen through the scene's animation
// controller: greets the child with a recorded clip shortly after the start
// and answers a tap on its body with a random playful animation, one at a
// time.
class CharacterManager : public engine::MonoBehaviour {
public:
    using State = CharacterAnimation::State;
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Set in the scene.
    CharacterAnimation::Character character = CharacterAnimation::Character::Pira;
    CharacterAnimation::CharacterSize characterSize = CharacterAnimation::CharacterSize::Large;
    engine::Ref<CharacterAnimation::AnimationController> _AnimController;
    std::vector<Clip> welcomeClip;

    bool playingAnim = false;
    std::vector<State> stateInteract{State::Funny1, State::Funny2, State::Happy, State::Laugh, State::Reaction};

    // A greeting clip chosen at random; the list must not be empty.
    void AnimationWelcome();
    // Talks the clip, or says the Chinese greeting where that applies.
    void SpeakWithAudioClip(Clip audioClip);
    void SpeakWtihTTS(const std::string& message, TTSConfig::VoiceName voiceName, int pitch);
    void SpeakWtihTTSReuse(const std::string& message, TTSConfig::VoiceName voiceName, int pitch);
    void PlayAnimation(State stateIn);
    void AnimationResultRandom();
    void SetActive(bool isActive);

protected:
    void Start() override;

private:
    engine::IEnumerator WelcomeSoon();
    void OnTap();
    // Resets the mascot after it has talked, while this component lives.
    std::function<void()> ResetAfter();
};
