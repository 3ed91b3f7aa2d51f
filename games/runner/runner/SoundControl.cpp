/*
 * Looks up named clips in the scene's table and hands those it finds to the shared sound manager,
 * as an effect or as music.
 */
#include "games/runner/runner/SoundControl.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"

#include <stdexcept>

std::shared_ptr<engine::AudioClip> SoundControl::Clip(const std::string& soundname) {
    try {
        // The table throws for an unknown name; catching it here turns a missing clip into a null
        // the callers skip.
        return soundData.GetSound(soundname);
    } catch (const std::out_of_range&) {
        engine::Debug::LogWarning("[SoundControl] no sound " + soundname);
        return nullptr;
    }
}

void SoundControl::PlaySoundWithVolume(const std::string& soundname, float volume) {
    if (auto clip = Clip(soundname)) SoundManager::Current().PlaySound(std::move(clip), volume);
}

void SoundControl::PlayBGM(const std::string& soundname, float volume, bool loop) {
    if (auto clip = Clip(soundname)) SoundManager::Current().PlayMusic(std::move(clip), volume, loop);
}
