#pragma once
#include "seams/learning/CharacterAnimationTypes.h"

#include "foundation/core/Singleton.h"
#include "speech/tts/TTSConfig.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CharacterEvent;
class CharacterSoundManager;
class MinichatCharacter;

namespace engine {
class Animator;
class AudioSource;
class EventTrigger;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace CharacterAnimation {

// Shows one mascot in the mini-chat lessons and the assistant screens: loads
// it, sizes and places it in one of nine slots, plays its named animation
// states, makes it talk while a clip or a spoken text plays, plays its sound
// effects and reports taps on its body.
class AnimationController : public Singleton<AnimationController> {
public:
    using Callback = std::function<void()>;
    using Clip = std::shared_ptr<engine::AudioClip>;
    // Speaks a text in a voice and pitch, calling back when playback ends.
    using Speaker = std::function<void(const std::string& text, TTSConfig::VoiceName voice, int pitch, Callback)>;

    // The plain text-to-speech facade's speaker; by default TtsManager.
    static Speaker ttsSpeak;

    // Replaces the mascot by the template "<characterPath><Name>_miniChat3D"
    // ("<Name>3D" for DovoSpeechLab) and binds its parts, sounds and model.
    void SelectCharacter(Character selectedCharacter);
    // Scales the size root uniformly, (f, f, f): the mascot is a 3D model.
    void SetCharacterSize(CharacterSize size);
    // Moves the mascot to slot size × 3 + column (Left 0, Center 1, Right 2);
    // another value takes slot 4. Set the size first.
    void SetCharacterPosition(CharacterPosition position);
    // Keeps only this click listener on the body's event trigger.
    void EventTriggerAddListener(Callback callback);
    void SetInteractTabCount(int tabCount);

    // Starts the state, then calls back once the animator's current state
    // (read 0.05 s later inside a mini-chat lesson, at once otherwise) has
    // played its length plus `delay` seconds of game time. None calls back at once.
    void PlayAnimation(State state, float delay, Callback callback, bool isLoop);
    void StartListenAnimation();
    void StartSpeakAnimation();
    // Clears every bool, rebinds the animator to its default state and shows
    // the shadow; a hidden mascot comes back in smoke.
    void ResetAnimState();
    // Half the time looks around, unless the mini-chat lesson has ended.
    void RandomIdle();
    bool IsAnimActive(AnimationParameter animParam) const;
    static bool IsNoAnimation(State state) { return state == State::None; }
    void PlayEffect(const std::string& effectName);

    // Talks while the clip or the spoken text plays, the music ducked, then
    // calls back; the mascot keeps its talk state until the caller resets it.
    void SpeakWithAudioClip(Clip audioClip, Callback callback);
    void SpeakWtihTTS(const std::string& text, const std::string& voice_name, Callback callback);
    void SpeakWtihTTS(const std::string& text, TTSConfig::VoiceName voice_name, int voicePitch, Callback callback);
    void SpeakWtihTTSReuse(const std::string& text, TTSConfig::VoiceName voice_name, int voicePitch,
                           Callback callback);

    // An empty clip stops the source instead.
    void PlaySound(Clip clip, float volume, bool loop);
    void PlaySoundNode(Clip clip, float volume, bool loop);
    // These three leave the sound-node source alone.
    void PauseSound();
    void ResumeSound();
    void StopSound();

    engine::Ref<MinichatCharacter> minichatCharacter;
    CharacterSize currentSsize = CharacterSize::Large;
    Character currentCharacter = Character::Pira;
    engine::Ref<engine::GameObject> currentCharacterObj;
    engine::Ref<engine::Animator> characterAnim, characterEffectAnim;
    std::vector<engine::Ref<engine::RectTransform>> characterPosition;  // nine slots, set in the scene
    std::string characterPath = "SpriteCharacter/";
    engine::Ref<engine::EventTrigger> characterEventTrigger;
    std::string tapAreaBodyName = "Body", tapAreaHeadName = "Head";
    engine::Ref<CharacterSoundManager> m_characterSoundManager;
    engine::Ref<engine::AudioSource> m_audioSource, s_audioSource;
    float smallSize = 0.65f, normalSize = 0.8f, largeSize = 1.0f;
    std::string OnCelebrate = "OnCelebrate", OnIncorrect = "OnIncorrect", OnLaugh = "OnLaugh",
                OnReaction = "OnReaction", OnChew = "OnChew", OnEat = "OnEat";
    std::string tab_count = "tab_count";
    std::string Answer_Wrong = "Answer_Wrong", Answer_Correct = "Answer_Correct", Listen_Start = "Listen_Start",
                OnDisappear = "OnDisappear", OpenMouth = "OpenMouth", Chew = "Chew";
    // The body's tap area (parent of the finger-point effect) and the head (end of the item drag hint).
    engine::Transform* character_body() const { return _character_body.get(); }
    engine::Transform* character_head() const { return _character_head.get(); }

protected:
    void OnDestroy() override;

private:
    void StartState(State state, bool isLoop);
    void StartHide();
    void Hide();
    void PlayCharacterSound(const std::string& key);
    void SetBool(AnimationParameter parameter, bool value);
    bool IsCurrentState(AnimatorName name) const;
    bool IsCurrentState(AnimatorName first, AnimatorName second) const;
    void ListenToModel(engine::GameObject* model);
    void PlayOn(engine::Ref<engine::AudioSource>& source, const char* name, Clip clip, float volume, bool loop);

    engine::IEnumerator WaitForCompletion(float delay, Callback callback);
    engine::IEnumerator WaitForIdleThenHide();
    // Waits for a talking state (or `waitFor`), ducks the music, plays the
    // clip for its length or speaks the text until its end, then calls back.
    using TextSpeaker = std::function<void(Callback done)>;
    engine::IEnumerator Speak(AnimatorName waitFor, Clip clip, TextSpeaker speakText, Callback callback);

    engine::Ref<engine::Transform> _character_body, _character_head;
    engine::Ref<CharacterEvent> modelEvents_;
    engine::ListenerId modelListener_{};
};

} // namespace CharacterAnimation
