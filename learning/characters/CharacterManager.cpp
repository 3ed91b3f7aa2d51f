/*
 * Drives the mascot through the scene's animation controller, and does nothing visible without
 * one. Start sets up the character, schedules the greeting and listens for taps. Both kinds of
 * speech end in the ResetAfter callback, which returns the mascot to its normal state, while taps
 * are held back by playingAnim until the running animation reports its end.
 */
#include "learning/characters/CharacterManager.h"

#include "learning/characters/ChineseGreeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/EventTrigger.h"
#include "engine/math/Random.h"

namespace {

constexpr float kWelcomeDelay = 0.1f;

// The upper bound of Range is exclusive, so three items give an index from 0 to 2. The list must
// not be empty: callers check first.
template <typename T>
const T& PickOne(const std::vector<T>& items) {
    return items[engine::Random::Range(0, static_cast<int>(items.size()))];
}

} // namespace

void CharacterManager::Start() {
    if (!_AnimController) return;
    _AnimController->SelectCharacter(character);
    _AnimController->SetCharacterSize(characterSize);
    StartCoroutine(WelcomeSoon());
    if (_AnimController->characterEventTrigger) _AnimController->characterEventTrigger->enabled(true);
    _AnimController->EventTriggerAddListener(engine::BindTo(this, [this] { OnTap(); }));
}

engine::IEnumerator CharacterManager::WelcomeSoon() {
    co_await engine::WaitForSeconds(kWelcomeDelay);
    AnimationWelcome();
}

void CharacterManager::AnimationWelcome() {
    // With no clips there is no greeting at all, not even the Chinese one.
    if (welcomeClip.empty()) return;
    SpeakWithAudioClip(PickOne(welcomeClip));
}

void CharacterManager::SpeakWithAudioClip(Clip audioClip) {
    if (!_AnimController) return;
    if (ChineseGreeting::Applies()) {
        // Speak runs the lambda before it returns, so capturing this directly is enough here.
        ChineseGreeting::Speak([this](const char* message, TTSConfig::VoiceName voice, int pitch) {
            SpeakWtihTTSReuse(message, voice, pitch);
        });
        return;
    }
    _AnimController->SpeakWithAudioClip(std::move(audioClip), ResetAfter());
}

void CharacterManager::SpeakWtihTTS(const std::string& message, TTSConfig::VoiceName voiceName, int pitch) {
    if (_AnimController) _AnimController->SpeakWtihTTS(message, voiceName, pitch, ResetAfter());
}

void CharacterManager::SpeakWtihTTSReuse(const std::string& message, TTSConfig::VoiceName voiceName, int pitch) {
    if (_AnimController) _AnimController->SpeakWtihTTSReuse(message, voiceName, pitch, ResetAfter());
}

std::function<void()> CharacterManager::ResetAfter() {
    return engine::BindTo(this, [this] {
        // Checked again because the controller may be gone by the time the speech ends.
        if (_AnimController) _AnimController->ResetAnimState();
    });
}

void CharacterManager::PlayAnimation(State stateIn) {
    if (_AnimController) _AnimController->PlayAnimation(stateIn, 0.0f, nullptr, false);
}

void CharacterManager::AnimationResultRandom() {
    static const std::vector<State> kResults{State::Funny1, State::Funny2, State::Happy,
                                             State::Laugh,  State::Reaction, State::Celebrate};
    PlayAnimation(PickOne(kResults));
}

void CharacterManager::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void CharacterManager::OnTap() {
    // The empty check also guards PickOne, which would index into an empty list.
    if (playingAnim || stateInteract.empty() || !_AnimController) return;
    playingAnim = true;
    // The flag is released by the animation's end callback, which is bound to this component.
    _AnimController->PlayAnimation(PickOne(stateInteract), 1.0f, engine::BindTo(this, [this] { playingAnim = false; }),
                                   false);
}
