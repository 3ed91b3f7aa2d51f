/*
 * Animates the speech lab's mascot by setting animator parameters and plays its speech through the
 * sound manager or text-to-speech. Start schedules the greeting and connects the tap button, while
 * animation clips call back through the events registered in the constructor. Talking is a flag on
 * the animator: each way of speaking with animation raises it and clears it when the sound is
 * over.
 */
#include "learning/characters/SpeechLabCharacter.h"

#include "learning/WaitExtention.h"
#include "learning/characters/ChineseGreeting.h"

#include "playroom/characters/ChatAiController.h"
#include "playroom/characters/ResourcesAnimationEvent.h"
#include "speech/tts/TtsReuse.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kLabWelcomeDelay = 0.1f;
constexpr float kTapReaction = 2.2f;

} // namespace

// The names are the link to the clips: an event reaches its handler only under the exact name
// registered here.
SpeechLabCharacter::SpeechLabCharacter() {
    RegisterAnimationEvent("OnIdleEnd", [this] { OnIdleEnd(); });
    RegisterAnimationEvent("OnAnimationSpawnObject", [this](const std::string& name) { OnAnimationSpawnObject(name); });
    RegisterAnimationEvent("OnAnimationSpawnObjectEnd",
                           [this](const std::string& name) { OnAnimationSpawnObjectEnd(name); });
    RegisterAnimationEvent("OnRandomSFX", [this](const std::string& json) { OnRandomSFX(json); });
}

void SpeechLabCharacter::Start() {
    StartCoroutine(WelcomeSoon());
    if (interactButton) interactButton->onClick().AddListener(this, [this] { OnTap(); });
}

engine::IEnumerator SpeechLabCharacter::WelcomeSoon() {
    co_await engine::WaitForSeconds(kLabWelcomeDelay);
    PlayAudioWelcome();
}

void SpeechLabCharacter::PlayAudioWelcome() {
    if (welcomeClip.empty()) return;
    SpeakWithAudioClip(welcomeClip[engine::Random::Range(0, static_cast<int>(welcomeClip.size()))]);
}

void SpeechLabCharacter::Talk(bool value) {
    if (animator) animator->SetBool("isTalk", value);
}

void SpeechLabCharacter::SpeakWithAudioClip(Clip audio) {
    // Tested before the clip, so the Chinese sentence is spoken even when the clip is null.
    if (ChineseGreeting::Applies()) {
        ChineseGreeting::Speak([this](const char* message, TTSConfig::VoiceName voice, int pitch) {
            SpeakWithTTSReuse(message, voice, pitch);
        });
        return;
    }
    if (!audio) return;
    // The talking variant is chosen before the flag is raised, so the talk state starts with it.
    if (animator) animator->SetFloat("Blend_Talk", engine::Random::Range(0.0f, 1.0f));
    Talk(true);
    SoundManager::Current().PlaySound(audio);
    WaitExtention::Wait(this, audio->length(), [this] { Talk(false); });
}

void SpeechLabCharacter::SpeakWithTTSReuse(const std::string& message, TTSConfig::VoiceName voiceName, int pitch) {
    Talk(true);
    SoundManager::Current().LowMusicVolume();
    // The music comes back whether or not the character is still there.
    auto quiet = engine::BindTo(this, [this] { Talk(false); });
    // The callback holds `quiet` and not this, so it can run after the character is destroyed;
    // `quiet` then does nothing.
    TtsReuse::Instance()->Speak(message, voiceName, pitch, [quiet] {
        SoundManager::Current().NormalMusicVolume();
        engine::Debug::Log("TTS finish");
        quiet();
    });
}

// Leaves the music volume and the talk flag alone; the caller's callback is passed straight on.
void SpeechLabCharacter::SpeakReuse(const std::string& message, std::function<void()> callback) {
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(CharacterType::Dovo);
    TtsReuse::Instance()->Speak(message, voice.voice_name, voice.pitch, std::move(callback));
}

void SpeechLabCharacter::AnimationResult() {
    if (animator) animator->SetTrigger("isHappy");
}

void SpeechLabCharacter::OnTap() {
    // Taps are ignored until the reaction time has run out, with or without an animator.
    if (isTap) return;
    isTap = true;
    if (animator) {
        animator->SetFloat("Blend_Tap", engine::Random::Range(0.0f, 1.0f));
        animator->SetTrigger("isTap");
    }
    WaitExtention::Wait(this, kTapReaction, [this] { isTap = false; });
}

void SpeechLabCharacter::OnIdleEnd() {
    const int n = animationIdleCount;
    // Spreads the variants evenly over 0 to 1: with 6 of them the pick is 0 to 5, and a pick of 2
    // gives 2 / 5 = 0.4. A count of 1 or less gives 0 and avoids dividing by zero.
    const float blend = n <= 1 ? 0.0f : static_cast<float>(engine::Random::Range(0, n)) / static_cast<float>(n - 1);
    if (animator) animator->SetFloat("Blend_Idle", blend);
}

void SpeechLabCharacter::OnAnimationSpawnObject(const std::string& name) {
    // The qualified name runs the base class's prop handling; without it the override would call
    // itself.
    FlashCardCharacterScipte::OnAnimationSpawnObject(name);
}

void SpeechLabCharacter::OnAnimationSpawnObjectEnd(const std::string& name) {
    FlashCardCharacterScipte::OnAnimationSpawnObjectEnd(name);
}

void SpeechLabCharacter::OnRandomSFX(const std::string& json) { Zerezore3V::PlayRandomSFX(json); }
