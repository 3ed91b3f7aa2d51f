/*
 * Finds named clips in the scene's table and plays them through the sound manager. The PlaySound
 * overloads all end in Play, which shares the lookup in Clip with GetTimeAudio. The engine sound
 * takes its own path: SetCharacterEngine must come first, as it stores the player that EnginePlay
 * and EnginePause act on.
 */
#include "learning/RDSoundController.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"

#include <stdexcept>

std::shared_ptr<engine::AudioClip> RDSoundController::Clip(const std::string& soundName) {
    if (!soundData) return nullptr;
    // An unknown name arrives as an exception; it becomes a log entry and null here, so callers
    // only test the pointer.
    try {
        return soundData->GetSound(soundName);
    } catch (const std::out_of_range&) {
        engine::Debug::LogError("RDSoundController: no sound named " + soundName);
        return nullptr;
    }
}

void RDSoundController::Play(const std::string& soundName, float volume, bool loop) {
    std::shared_ptr<engine::AudioClip> clip = Clip(soundName);
    SoundManager* manager = SoundManager::Instance();
    if (clip && manager) manager->PlaySound(std::move(clip), volume, loop, false);
}

void RDSoundController::PlaySound(const std::string& soundName) { Play(soundName, 1.0f, false); }
void RDSoundController::PlaySound(const std::string& soundName, bool loop) { Play(soundName, 1.0f, loop); }
void RDSoundController::PlaySound(const std::string& soundName, float volume) { Play(soundName, volume, false); }

void RDSoundController::PauseSound() {
    if (SoundManager* manager = SoundManager::Instance()) manager->StopAllSound();
}

float RDSoundController::GetTimeAudio(const std::string& soundName) {
    std::shared_ptr<engine::AudioClip> clip = Clip(soundName);
    return clip ? clip->length() : 0.0f;
}

void RDSoundController::SetCharacterEngine(std::shared_ptr<engine::AudioClip> audioClip) {
    // The player only comes back from PlaySound, so the clip has to be started before it can be
    // held paused.
    audioSource = SoundManager::Current().PlaySound(std::move(audioClip), 0.5f, true, true);
    audioSource->Pause();
}

void RDSoundController::EnginePlay() {
    if (audioSource) audioSource->Play();
}
void RDSoundController::EnginePause() {
    if (audioSource) audioSource->Pause();
}
