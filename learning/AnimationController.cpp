/*
 * Puts a character on screen and plays its animations, sounds and speech. SelectCharacter creates
 * the instance and collects the animators, tap areas and sounds that the other methods use; while
 * characterAnim is unset, StartState does nothing. Animation requests meet in StartState, which as
 * a rule resets the animator through ResetAnimState before it sets a trigger or bool. The speaking
 * methods start the Talk state and leave the rest to the Speak coroutine, which waits for the
 * animator, lowers the music, plays the voice and then calls back. Character sounds share one
 * audio source through PlayOn, so a new one replaces the one before.
 */
#include "learning/AnimationController.h"

#include "learning/CharacterEvent.h"
#include "learning/CharacterSoundManager.h"
#include "learning/MinichatLesson.h"

#include "learning/characters/MinichatCharacter.h"
#include "learning/characters/MinichatSelectCharacter.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/PerEngine.h"

namespace CharacterAnimation {

namespace {

constexpr float kLessonSettleDelay = 0.05f;
// Three places, left to right, for each of three sizes. A slot is the size's number times 3 plus
// 0, 1 or 2.
constexpr int kSlotCount = 9;
// Used when the requested position is none of the three: 1 * 3 + 1 = 4, the centre of the middle
// row.
constexpr int kCenterSlot = 4;

} // namespace

// A replaceable hook. A replacement has to call the callback when the speech ends, because Speak
// waits for it before it restores the music; an empty hook makes SpeakWtihTTS finish at once.
AnimationController::Speaker AnimationController::ttsSpeak = [](const std::string& text, TTSConfig::VoiceName voice,
                                                                int pitch, Callback callback) {
    TtsManager::Instance()->Speak(text, voice, pitch, std::move(callback));
};

// Everything taken from the previous instance is looked up anew here, and a part the new character
// lacks becomes null, which the methods below check for. Size, position and click listener are not
// carried over to the new instance, so they have to be set again afterwards.
void AnimationController::SelectCharacter(Character selectedCharacter) {
    if (currentCharacterObj) engine::Object::Destroy(currentCharacterObj.get());
    const std::string name = engine::EnumName(selectedCharacter) +
                             (selectedCharacter == Character::DovoSpeechLab ? "3D" : "_miniChat3D");
    const engine::ObjectTemplate original = engine::ObjectTemplate::Find(characterPath + name);
    if (!original) {
        engine::Debug::LogError("SelectCharacter : no template " + characterPath + name);
        return;
    }
    engine::GameObject* obj = engine::Object::Instantiate(original, transform());
    currentCharacterObj = obj;

    minichatCharacter = obj->GetComponent<MinichatCharacter>();
    engine::Transform* tapArea = minichatCharacter ? minichatCharacter->tapArea.get() : nullptr;
    _character_body = tapArea ? tapArea->Find(tapAreaBodyName) : nullptr;
    _character_head = tapArea ? tapArea->Find(tapAreaHeadName) : nullptr;
    m_characterSoundManager = obj->GetComponent<CharacterSoundManager>();
    characterEventTrigger = nullptr;
    if (_character_body) {
        engine::GameObject* body = _character_body->gameObject();
        engine::EventTrigger* trigger = body->GetComponent<engine::EventTrigger>();
        // The template may already carry a trigger; a second one is not added to the same body.
        characterEventTrigger = trigger ? trigger : body->AddComponent<engine::EventTrigger>();
    }
    if (m_characterSoundManager) m_characterSoundManager->Initiate();
    obj->SetActive(true);

    engine::GameObject* model = nullptr;
    // The Speech Lab character brings its model in its own template. For the others the model
    // stands under "Camera3D" and is only switched on here, then noted in minichatCharacter so
    // that both kinds are reached in the same way.
    if (selectedCharacter == Character::DovoSpeechLab) {
        model = minichatCharacter ? minichatCharacter->character.get() : nullptr;
    } else if (engine::GameObject* camera = engine::GameObject::Find("Camera3D")) {
        if (auto* select = camera->GetComponent<MinichatSelectCharacter>()) model = select->GetCharacter(selectedCharacter);
        if (model) model->SetActive(true);
        if (minichatCharacter) minichatCharacter->character = model;
    }
    characterAnim = model ? model->GetComponent<engine::Animator>() : nullptr;
    engine::GameObject* effect = minichatCharacter ? minichatCharacter->effect.get() : nullptr;
    characterEffectAnim = effect ? effect->GetComponent<engine::Animator>() : nullptr;
    currentCharacter = selectedCharacter;
    // Runs after the animator and the sounds are set, because the model's events lead straight to
    // RandomIdle and PlayCharacterSound.
    ListenToModel(model);
    engine::Debug::Log("SelectCharacter : Success !!");
}

void AnimationController::ListenToModel(engine::GameObject* model) {
    // The models under the camera are not created anew for each selection, so without this removal
    // a model selected twice would have two listeners and answer each event twice.
    if (modelEvents_) modelEvents_->OnEvent.Remove(modelListener_);
    modelEvents_ = model ? model->GetComponent<CharacterEvent>() : nullptr;
    if (!modelEvents_) return;
    // The key "RandomIdle" asks for a chance movement; another key is taken as the name of a
    // character sound.
    modelListener_ = modelEvents_->OnEvent.Add(this, [this](const std::string& key) {
        if (key == "RandomIdle") RandomIdle();
        else PlayCharacterSound(key);
    });
}

void AnimationController::OnDestroy() { Singleton::OnDestroy(); }

void AnimationController::SetCharacterSize(CharacterSize size) {
    // Remembered because SetCharacterPosition picks its row by size. Set the size before the
    // position: a later change of size scales the character but does not move it to the new row.
    currentSsize = size;
    // A size other than Large and Medium gets smallSize.
    const float f = size == CharacterSize::Large ? largeSize : size == CharacterSize::Medium ? normalSize : smallSize;
    if (minichatCharacter && minichatCharacter->characterSize)
        minichatCharacter->characterSize->localScale({f, f, f});
    engine::Debug::Log("SetCharacterSize : Success !!");
}

void AnimationController::SetCharacterPosition(CharacterPosition position) {
    int slot = kCenterSlot;
    const int row = static_cast<int>(currentSsize) * 3;
    switch (position) {
    case CharacterPosition::Left: slot = row; break;
    case CharacterPosition::Center: slot = row + 1; break;
    case CharacterPosition::Right: slot = row + 2; break;
    default: engine::Debug::Log("No position setting."); break;
    }
    // The list may be shorter than nine or have empty slots; the character then stays where it is,
    // though the success line is still logged.
    if (slot >= 0 && slot < kSlotCount && slot < static_cast<int>(characterPosition.size()) &&
        characterPosition[slot] && currentCharacterObj)
        currentCharacterObj->transform()->position(characterPosition[slot]->position());
    engine::Debug::Log("SetCharacterPosition : Success !!");
}

void AnimationController::EventTriggerAddListener(Callback callback) {
    if (!characterEventTrigger) return;
    engine::EventTrigger::Entry entry;
    entry.eventID = engine::EventTriggerType::PointerClick;
    entry.callback.AddListener([callback = std::move(callback)](engine::BaseEventData&) {
        QuorSafetyAction::SafeInvoke(callback);
    });
    std::vector<engine::EventTrigger::Entry> entries;
    entries.push_back(std::move(entry));
    // The whole list is set, so a new listener takes the place of the earlier one instead of
    // joining it.
    characterEventTrigger->triggers(std::move(entries));
}

void AnimationController::SetInteractTabCount(int tabCount) {
    if (characterAnim) characterAnim->SetInteger(tab_count, tabCount);
}

// The callback runs once, after the clip's length plus delay, or at once for a state that
// IsNoAnimation names. isLoop does not lengthen that wait.
void AnimationController::PlayAnimation(State state, float delay, Callback callback, bool isLoop) {
    engine::Debug::Log("Greeting State " + std::to_string(static_cast<int>(state)));
    if (IsNoAnimation(state)) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    StartState(state, isLoop);
    if (MinichatLesson* lesson = MinichatLesson::Running()) {
        // Within a lesson the wait is started through the lesson's own Delay. The short pause also
        // gives the animator time to enter the new state before WaitForCompletion reads its
        // length.
        lesson->Delay(kLessonSettleDelay, engine::BindTo(this, [this, delay, callback = std::move(callback)] {
                          StartCoroutine(WaitForCompletion(delay, callback));
                      }));
        return;
    }
    StartCoroutine(WaitForCompletion(delay, std::move(callback)));
}

engine::IEnumerator AnimationController::WaitForCompletion(float delay, Callback callback) {
    // Read once, when the routine starts, so a later change of state does not alter the wait. A
    // state of 1.2 s with a delay of 0.5 s calls back after 1.7 s; without an animator only the
    // delay counts.
    const float length = characterAnim ? characterAnim->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    co_await engine::WaitForSeconds(length + delay);
    QuorSafetyAction::SafeInvoke(callback);
}

void AnimationController::StartListenAnimation() { StartState(State::Listen, false); }

void AnimationController::StartSpeakAnimation() { StartState(State::Talk, false); }

// isLoop matters only in the default branch. The bools set here stay on until the next
// ResetAnimState clears them.
void AnimationController::StartState(State state, bool isLoop) {
    if (!characterAnim) return;
    engine::Animator& anim = *characterAnim;
    switch (state) {
    case State::None: return;
    case State::Talk:
        ResetAnimState();
        SetBool(AnimationParameter::IsTalk, true);
        return;
    case State::Listen:
        ResetAnimState();
        // Played after the reset on purpose: when the character was hidden, the reset may play the
        // disappear sound on the same audio source, and the later sound is the one that stays.
        PlayCharacterSound(Listen_Start);
        SetBool(AnimationParameter::IsListen, true);
        return;
    case State::Celebrate:
        ResetAnimState();
        PlayCharacterSound(Answer_Correct);
        anim.SetTrigger(OnCelebrate);
        return;
    case State::Incorrect:
        ResetAnimState();
        PlayCharacterSound(Answer_Wrong);
        anim.SetTrigger(OnIncorrect);
        return;
    case State::Greeting:
    case State::Thinking:
    // For these four the trigger has the state's own name, so renaming an enumerator would also
    // break the link to the animator.
    case State::Cry:
    case State::Instrument:
        ResetAnimState();
        anim.SetTrigger(engine::EnumName(state));
        return;
    case State::Laugh:
        // Asked before the reset, which would throw the current state away. A laugh already under
        // way is left to finish instead of starting over.
        if (IsCurrentState(AnimatorName::laugh_01, AnimatorName::laugh_02)) return;
        ResetAnimState();
        anim.SetTrigger(OnLaugh);
        return;
    case State::Reaction:
        if (IsCurrentState(AnimatorName::reaction_01, AnimatorName::reaction_02)) return;
        ResetAnimState();
        anim.SetTrigger(OnReaction);
        return;
    case State::Eat:
        ResetAnimState();
        PlayCharacterSound(OpenMouth);
        anim.SetTrigger(OnEat);
        // The trigger starts the eating and the bool stays set after it, until another state
        // resets the animator.
        SetBool(AnimationParameter::IsEat, true);
        return;
    case State::Chew:
        ResetAnimState();
        PlayCharacterSound(Chew);
        anim.SetTrigger(OnChew);
        return;
    case State::Hide: StartHide(); return;
    default:
        engine::Debug::Log("Start_anim " + engine::EnumName(state));
        ResetAnimState();
        anim.SetTrigger(engine::EnumName(state));
        // The bool of the same number: Idle (1) loops "IsListen".
        anim.SetBool(engine::EnumName(static_cast<AnimationParameter>(static_cast<std::int32_t>(state))), isLoop);
        return;
    }
}

void AnimationController::StartHide() {
    ResetAnimState();
    // The reset has just put the animator back to its default state, so this often holds at once;
    // otherwise a coroutine waits for idle.
    if (IsCurrentState(AnimatorName::idle)) Hide();
    else StartCoroutine(WaitForIdleThenHide());
}

engine::IEnumerator AnimationController::WaitForIdleThenHide() {
    // The wait also ends when the animator is gone, for example after another character was
    // selected without one, and the next line then skips the hiding.
    co_await engine::WaitUntil([this] { return !characterAnim || IsCurrentState(AnimatorName::idle); });
    if (characterAnim) Hide();
}

void AnimationController::Hide() {
    PlayEffect(engine::EnumName(CharacterEffect::OnSmoke));
    SetBool(AnimationParameter::IsHide, true);
    // The shadow is an object apart from the model and has to be hidden with it. ResetAnimState
    // shows it again.
    if (minichatCharacter && minichatCharacter->shadow) minichatCharacter->shadow->SetActive(false);
}

void AnimationController::ResetAnimState() {
    if (!characterAnim) return;
    // Asked before the loop below clears IsHide, so that a hidden character comes back with a puff
    // of smoke.
    if (IsAnimActive(AnimationParameter::IsHide)) PlayEffect(engine::EnumName(CharacterEffect::OnSmoke));
    for (AnimationParameter parameter : engine::EnumValues<AnimationParameter>()) SetBool(parameter, false);
    // Rebind returns the animator to its default state, and the update by zero seconds applies
    // this at once without moving time on. Callers such as StartHide can therefore ask for the
    // current state directly afterwards.
    characterAnim->Rebind();
    characterAnim->Update(0.0f);
    if (minichatCharacter && minichatCharacter->shadow) minichatCharacter->shadow->SetActive(true);
}

void AnimationController::RandomIdle() {
    // Once the lesson's game is finished, the model's idle events no longer start a movement.
    if (MinichatLesson* lesson = MinichatLesson::Running(); lesson && lesson->IsGameFinish()) return;
    if (engine::Random::Range(0, 2) == 1) StartState(State::Lookaround, false);
}

bool AnimationController::IsAnimActive(AnimationParameter animParam) const {
    return characterAnim && characterAnim->GetBool(engine::EnumName(animParam));
}

void AnimationController::PlayEffect(const std::string& effectName) {
    if (!characterEffectAnim) return;
    // OnSmoke is the one effect handled; another name is logged and dropped. It serves both for
    // hiding and for coming back.
    if (effectName != engine::EnumName(CharacterEffect::OnSmoke)) {
        engine::Debug::Log(effectName + " : not handled in PlayEffect(string effectName)");
        return;
    }
    if (MinichatLesson* lesson = MinichatLesson::Running(); lesson && lesson->LessonSounds())
        PlaySound(lesson->LessonSounds()->SearchSound(OnDisappear), 1.0f, false);
    characterEffectAnim->SetTrigger(effectName);
}

void AnimationController::SpeakWithAudioClip(Clip audioClip, Callback callback) {
    StartState(State::Talk, false);
    // On an inactive object the routine cannot start (the engine reports it):
    // the caller goes on at once and nothing plays.
    if (!StartCoroutine(Speak(AnimatorName::talk_in, std::move(audioClip), nullptr, callback)))
        QuorSafetyAction::SafeInvoke(callback);
}

void AnimationController::SpeakWtihTTS(const std::string& text, const std::string& voice_name, Callback callback) {
    // A voice name that cannot be parsed falls back to enUSGuyNeural instead of failing, and the
    // pitch is 0.
    const TTSConfig::VoiceName voice =
        engine::EnumTryParse<TTSConfig::VoiceName>(voice_name, true).value_or(TTSConfig::VoiceName::enUSGuyNeural);
    SpeakWtihTTS(text, voice, 0, std::move(callback));
}

void AnimationController::SpeakWtihTTS(const std::string& text, TTSConfig::VoiceName voice_name, int voicePitch,
                                       Callback callback) {
    StartState(State::Talk, false);
    // Waits for idle rather than talk_in, unlike the clip version, but Speak goes on at once if
    // the character is already talking.
    StartCoroutine(Speak(AnimatorName::idle, nullptr,
                         [text, voice_name, voicePitch](Callback done) {
                             if (ttsSpeak) ttsSpeak(text, voice_name, voicePitch, std::move(done));
                             else QuorSafetyAction::SafeInvoke(done);
                         },
                         std::move(callback)));
}

// Goes to TtsReuse directly, so a replaced ttsSpeak has no effect on it.
void AnimationController::SpeakWtihTTSReuse(const std::string& text, TTSConfig::VoiceName voice_name, int voicePitch,
                                            Callback callback) {
    StartState(State::Talk, false);
    StartCoroutine(Speak(AnimatorName::idle, nullptr,
                         [text, voice_name, voicePitch](Callback done) {
                             TtsReuse::Instance()->Speak(text, voice_name, voicePitch, std::move(done));
                         },
                         std::move(callback)));
}

// Either speakText or clip supplies the voice, and speakText wins if both are given. The music is
// lowered only after the wait for the animator and is back to normal before callback runs, so the
// callback may start the next speech straight away.
engine::IEnumerator AnimationController::Speak(AnimatorName waitFor, Clip clip, TextSpeaker speakText,
                                               Callback callback) {
    // A state that already holds needs no wait (the engine's waits resume a frame later at the earliest).
    if (!IsCurrentState(AnimatorName::talk_loop, AnimatorName::talk_in) && !IsCurrentState(waitFor))
        co_await engine::WaitUntil([this, waitFor] { return IsCurrentState(waitFor); });
    SoundManager* sound = SoundManager::Instance();
    if (sound) sound->LowMusicVolume();
    if (speakText) {
        // The frame keeps the flag alive; the wait reads it through a plain pointer.
        auto finished = std::make_shared<bool>(false);
        // The callback shares ownership of the flag, so it can still write to it if the speech
        // ends after this routine has been destroyed.
        speakText([finished] {
            engine::Debug::Log("TTS finish");
            *finished = true;
        });
        const bool* spoken = finished.get();
        co_await engine::WaitUntil([spoken] { return *spoken; });
    } else {
        if (clip && sound) sound->PlaySound(clip);
        // Waits for the clip's length and does not watch the playback, so the time passes even
        // without a SoundManager. Without a clip the wait is zero seconds.
        co_await engine::WaitForSeconds(clip ? clip->length() : 0.0f);
    }
    // Fetched again rather than reusing sound, because the manager may have gone during the waits
    // above.
    if (SoundManager* after = SoundManager::Instance()) after->NormalMusicVolume();
    QuorSafetyAction::SafeInvoke(callback);
}

void AnimationController::PlaySound(Clip clip, float volume, bool loop) { PlayOn(m_audioSource, "sound", std::move(clip), volume, loop); }

// Has a source of its own, so it can sound together with what PlaySound is playing.
void AnimationController::PlaySoundNode(Clip clip, float volume, bool loop) {
    PlayOn(s_audioSource, "soundnode", std::move(clip), volume, loop);
}

void AnimationController::PlayOn(engine::Ref<engine::AudioSource>& source, const char* name, Clip clip, float volume,
                                 bool loop) {
    // The source is created on first use and kept, through the reference, in the member that was
    // passed in. It hangs below this object and therefore outlives a change of character.
    if (!source) {
        engine::GameObject* holder = engine::GameObject::Create(name);
        holder->transform()->SetParent(transform(), false);
        source = holder->AddComponent<engine::AudioSource>();
    }
    // A null clip is a request for silence: it stops what this source is playing.
    if (!clip) {
        source->Stop();
        return;
    }
    SoundManager* sound = SoundManager::Instance();
    // The SoundManager's two volumes multiply with the requested one: 0.5 * 0.8 with volume 1
    // plays at 0.4. They are read when the sound starts, and without a manager the scale is 1.
    const float scale = sound ? sound->soundVolum() * sound->GlobalVolum() : 1.0f;
    source->clip(std::move(clip));
    source->loop(loop);
    source->volume(scale * volume);
    source->Play();
}

// Both places have to be paused, since spoken clips play through SoundManager while character
// sounds play on m_audioSource. ResumeSound and StopSound follow the same pairing.
void AnimationController::PauseSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllSound();
    if (m_audioSource) m_audioSource->Pause();
}

void AnimationController::ResumeSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->UnpauseAllSound();
    if (m_audioSource) m_audioSource->UnPause();
}

void AnimationController::StopSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllSound();
    if (m_audioSource) m_audioSource->Stop();
}

void AnimationController::PlayCharacterSound(const std::string& key) {
    // Without a CharacterSoundManager the clip is null, so this call stops the current character
    // sound instead of leaving it running.
    PlaySound(m_characterSoundManager ? m_characterSoundManager->SearchSound(key) : nullptr, 1.0f, false);
}

void AnimationController::SetBool(AnimationParameter parameter, bool value) {
    if (characterAnim) characterAnim->SetBool(engine::EnumName(parameter), value);
}

// Looks at animator layer 0 only, and is false without an animator.
bool AnimationController::IsCurrentState(AnimatorName name) const {
    return characterAnim && characterAnim->GetCurrentAnimatorStateInfo(0).IsName(engine::EnumName(name));
}

bool AnimationController::IsCurrentState(AnimatorName first, AnimatorName second) const {
    return IsCurrentState(first) || IsCurrentState(second);
}

} // namespace CharacterAnimation

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics
    animationControllerStatics(CharacterAnimation::AnimationController::ttsSpeak);

} // namespace
