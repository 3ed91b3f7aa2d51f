/*
 * Hands one random clip to the sound manager, whose own player keeps it going after this object is
 * destroyed.
 */
#include "foundation/sound/SetSoundMusic.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"

void SetSoundMusic::Start() {
    SoundManager::Current().PlayMusic(QuorShuffleListExtensions::RandomItem(musicClips), musicVolume, isLoop);
    if (isDestroy) Destroy(gameObject());
}
