#pragma once
#include "foundation/sound/SoundManager.h"

#include "engine/media/AudioClip.h"

#include <memory>
#include <string>

// The tour's sounds go through the sound manager when the scene has one.
namespace TourSound {

inline void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    SoundManager* sound = SoundManager::Instance();
    if (clip && sound) sound->PlaySound(clip);
}

inline void Play(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}

// The music lowered under a line, or back to its normal volume.
inline void LowMusic(bool low) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (low) sound->LowMusicVolume();
    else sound->NormalMusicVolume();
}

} // namespace TourSound
