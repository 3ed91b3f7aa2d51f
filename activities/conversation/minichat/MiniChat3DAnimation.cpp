/*
 * Answers the events a mascot's animation clips fire by playing sound, and picks its idle blend.
 * The constructor ties three event names to handlers; a sound handler parses its JSON, draws one
 * entry at random and sends it to text-to-speech, the model's own source or the shared
 * SoundManager. Both sound handlers load clips through one cache keyed by resource name. An empty
 * or unreadable payload ends without a sound. Awake fetches the source and animator that the other
 * methods use.
 */
#include "activities/conversation/minichat/MiniChat3DAnimation.h"

#include "activities/conversation/minichat/MinichatManager.h"
#include "learning/AnimationController.h"

#include "backend/localization/StringExtension.h"
#include "playroom/characters/ChatAiController.h"
#include "playroom/characters/ResourcesAnimationEvent.h"
#include "playroom/characters/TtsLocalizeMixAnimationEvent.h"
#include "speech/tts/TtsReuse.h"

#include "foundation/sound/SoundManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

namespace {

constexpr int kBlendSteps = 3;
constexpr const char* kLanguage = "eng";

// One entry of the list at a uniform random index.
template <typename T>
const T& Pick(const std::vector<T>& list) {
    // The upper bound is exclusive, so the list must not be empty; both callers check that first.
    // The result refers into the list and is valid only as long as the parsed event lives.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

MiniChat3DAnimation::MiniChat3DAnimation() {
    RegisterAnimationEvent("OnLocalizeMixSound", [this](const std::string& json) { OnLocalizeMixSound(json); });
    RegisterAnimationEvent("OnRandomSFX", [this](const std::string& json) { OnRandomSFX(json); });
    RegisterAnimationEvent("StopSound", [this] { StopSound(); });
}

void MiniChat3DAnimation::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    // The animator gets no such fallback, so RandomAnimation has to test it.
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    anim = GetComponent<engine::Animator>();
    RandomAnimation();
}

void MiniChat3DAnimation::RandomAnimation() {
    // Draws 0, 1 or 2 and divides by 2, so a draw of 1 gives 0.5; the cast keeps this from being
    // integer division.
    const float blend = static_cast<float>(engine::Random::Range(0, kBlendSteps)) / (kBlendSteps - 1);
    if (anim) anim->SetFloat("Blend", blend);
}

void MiniChat3DAnimation::StopSound() {
    // One raised flag is enough to keep the sounds. With no live manager the stop goes ahead.
    if (const MinichatManager* player = MinichatManager::Live();
        player && (player->isSkipStopSound || player->isGameFinish || player->IsGameClickImage))
        return;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAll();
    if (CharacterAnimation::AnimationController::IsLive())
        CharacterAnimation::AnimationController::Instance()->StopSound();
}

void MiniChat3DAnimation::SpeakReuse(const std::string& message, std::function<void()> callback) {
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(charType);
    TtsReuse::Instance()->Speak(message, voice.voice_name, voice.pitch, std::move(callback));
}

void MiniChat3DAnimation::PlaySound(Clip clip, float volume, bool loop) {
    if (!audioSource) return;
    if (!clip) {
        audioSource->Stop();
        return;
    }
    const SoundManager* sound = SoundManager::Instance();
    audioSource->clip(std::move(clip));
    audioSource->loop(loop);
    // The level is worked out once, as the clip starts: 0.5 x 1.0 x 0.8 gives 0.4. Without a
    // SoundManager the caller's volume is used as it is.
    audioSource->volume(sound ? sound->soundVolum() * volume * sound->GlobalVolum() : volume);
    audioSource->Play();
}

MiniChat3DAnimation::Clip MiniChat3DAnimation::LoadClip(const std::string& name) {
    if (auto it = loadedAnimationObjects.find(name); it != loadedAnimationObjects.end()) return it->second;
    Clip clip = engine::Resources::Load<engine::AudioClip>(name);
    // A failed load is not stored, so the next event with that name tries again.
    if (clip) loadedAnimationObjects[name] = clip;
    return clip;
}

void MiniChat3DAnimation::OnLocalizeMixSound(const std::string& json) {
    if (json.empty()) return;
    const auto event = engine::JsonUtility::FromJson<Zerezore3V::TtsLocalizeMixAnimationEvent>(json);
    if (!event) return;
    const auto entry = event->datas.find(kLanguage);
    if (entry == event->datas.end() || entry->second.empty()) return;
    const Zerezore3V::SoundData& chosen = Pick(entry->second);
    using Type = Zerezore3V::SoundData::Type;
    // A main clip takes over the model's own source, replacing what it played; an effect goes
    // through SoundManager and leaves that source alone.
    switch (chosen.type) {
    case Type::Tts: SpeakReuse(StringExtension::Translate(chosen.data), nullptr); return;
    case Type::ClipMain: PlaySound(LoadClip(chosen.data), 1.0f, false); return;
    case Type::ClipSfx:
        if (Clip clip = LoadClip(chosen.data))
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
        return;
    }
}

void MiniChat3DAnimation::OnRandomSFX(const std::string& json) {
    if (json.empty()) return;
    const auto event = engine::JsonUtility::FromJson<Zerezore3V::ResourcesAnimationEvent>(json);
    if (!event || event->files.empty()) return;
    const std::string& name = Pick(event->files);
    // An empty name in the list is a draw that plays nothing: with two names and one blank, about
    // one event in three is silent.
    if (name.empty()) return;
    if (Clip clip = LoadClip(name))
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
}
